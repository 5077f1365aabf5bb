#include "shell/menu.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "dialogs/keys.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/menu_texts.h"
#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "shell/layout.h"
#include "shell/menu_file.h"

namespace {

// The prompt lines a confirmation may take while the menu waits: the head and the longest
// name Speichern takes.
constexpr int confirmationLines = 5;

const MenuText& entryText(const Program& program, int entry) {
  return menuText(program.menu.menuTexts, program.shell.currentMenu, entry);
}

int shownEntries(const Program& program) {
  return shownEntryCount(program.menu.menuTexts, program.shell.currentMenu);
}

// Only entries of the shown list that do not begin with "-" run a command.
bool canChoose(const Program& program, int entry) {
  return entry >= 1 && entry <= shownEntries(program) && !isDisabled(entryText(program, entry));
}

// The old title and list are taken off while currentMenu still names the old menu; only then does
// the number change and the new menu get drawn. The entry goes back to 1 because the new list may
// be shorter.
void switchMenu(Program& program, int to) {
  ShellState& shell = program.shell;
  drawTitle(program, shell.currentMenu, false);
  hideMenuList(program);
  shell.currentMenu = to;
  shell.currentEntry = 1;
  drawTitle(program, to, true);
  showMenuList(program, to);
}

void moveCursor(Program& program, int entry) {
  drawCursor(program, program.shell.currentEntry, false);
  program.shell.currentEntry = entry;
  drawCursor(program, entry, true);
}

void choose(Program& program, int entry) {
  program.shell.currentEntry = entry;
  drawEntryChosen(program, entry);
}

// Takes a number at most one step outside the range: with five menus, 0 gives 5 and 6 gives 1.
int wrappedMenu(int menu) {
  return menu < 1 ? menuCount : (menu > menuCount ? 1 : menu);
}

// In a list without shown entries the result is 1, never 0, since 0 is the index of the title
// text.
int entryAbove(const Program& program) {
  const int entry = program.shell.currentEntry - 1;
  return entry >= 1 ? entry : std::max(shownEntries(program), 1);
}

int entryBelow(const Program& program) {
  const int entry = program.shell.currentEntry + 1;
  return entry > shownEntries(program) ? 1 : entry;
}

// The first choosable entry of the shown list that begins with the key, or none.
std::optional<int> entryOfHotKey(const Program& program, int key) {
  for (int entry = 1; entry <= shownEntries(program); ++entry) {
    const MenuText& text = entryText(program, entry);
    if (!isDisabled(text) && static_cast<unsigned char>(text[0]) == key) return entry;
  }
  return std::nullopt;
}

// The menu whose title begins with the key, or none.
std::optional<int> menuOfHotKey(const Program& program, int key) {
  for (int menu = 1; menu <= menuCount; ++menu) {
    if (static_cast<unsigned char>(menuText(program.menu.menuTexts, menu, 0)[0]) == key) {
      return menu;
    }
  }
  return std::nullopt;
}

// Returns true when the key chose an entry.
bool takeHotKey(Program& program, int key) {
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  if (const std::optional<int> entry = entryOfHotKey(program, key)) {
    moveCursor(program, *entry);
    choose(program, *entry);
    return true;
  }
  const std::optional<int> menu = menuOfHotKey(program, key);
  if (menu && *menu != program.shell.currentMenu) switchMenu(program, *menu);
  return false;
}

bool isCursorKey(int key) {
  return key == key::left || key == key::right || key == key::up || key == key::down;
}

// One key, with its keyboard meaning; true when it chose an entry. With a mouse the first
// cursor key shows the keyboard cursor where the current entry is.
bool takeMenuKey(Program& program, int key) {
  if (isCursorKey(key) && !program.menu.cursorShown && program.prompt.mousePresent) {
    program.menu.cursorShown = true;
    drawCursor(program, program.shell.currentEntry, true);
  }
  const int menu = program.shell.currentMenu;
  if (key == key::left || key == key::right) {
    switchMenu(program, wrappedMenu(key == key::left ? menu - 1 : menu + 1));
  } else if (key == key::up) {
    moveCursor(program, entryAbove(program));
  } else if (key == key::down) {
    moveCursor(program, entryBelow(program));
  } else if (key == key::enter) {
    if (!canChoose(program, program.shell.currentEntry)) return false;
    choose(program, program.shell.currentEntry);
    return true;
  } else {
    return takeHotKey(program, key);
  }
  return false;
}

void chooseByKeyboard(Program& program) {
  for (;;) {
    const int key = flushAndReadKey(program);
    // Alt-P (key::none) has put its own word in place of a confirmation.
    if (key != key::none) clearNotice(program);
    if (takeMenuKey(program, key)) return;
  }
}

// One locator request over the whole screen, which a key ends too; true when it chose an
// entry. Keys typed before it are dropped, as they are without a mouse.
bool mouseStep(Program& program) {
  MenuState& menu = program.menu;
  Platform& platform = program.platform;
  flushKeys(platform);
  ginitloc(screenWs, locatorDevice, menu.pickPosition, locatorEcho::trackingCross,
           program.layout.menuEchoArea, Glocrec{.endOnKey = true});
  mouseReset(platform);
  Gqloc answer;
  greqloc(screenWs, locatorDevice, &answer);
  waitForButtonsReleased(platform);
  if (answer.status == GNONE && keyWaiting(platform)) {
    const int key = readKey(program);
    if (key != key::none) clearNotice(program);
    return takeMenuKey(program, key);
  }
  clearNotice(program);
  if (answer.status == GNONE) {
    menu.pickPosition = {pictureView, {0, 0}};
    return false;
  }
  const int tnr = answer.loc.transform;
  if (tnr >= titleTransformation(1) && tnr <= titleTransformation(menuCount)) {
    menu.pickPosition = answer.loc;
    switchMenu(program, tnr - 1);
    return false;
  }
  const int entry = tnr - entryTransformation(0);
  if (tnr >= entryTransformation(1) && tnr <= entryTransformation(entryCount) &&
      canChoose(program, entry)) {
    menu.pickPosition = answer.loc;
    choose(program, entry);
    return true;
  }
  return false;
}

void drawPictureFrame(const Program& program) {
  gselnormtran(pictureView);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(program.layout.frameColour);
  gfillarea(std::array<Gpoint, 4>{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}});
}

// The order matters: the marks must be known before putDefaultMarks uses them, and menu.txt comes
// last so that it can replace the built-in texts. If the current directory cannot be found, the
// built-in menu stays.
void setMenuTexts(Program& program) {
  MenuState& menu = program.menu;
  menu.onMark = onMarkFor(program.layout.workstationType);
  menu.menuTexts = builtInMenuTexts();
  putDefaultMarks(menu);
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  if (!error) loadMenuFile(dir, menu, program.view, program.settings);
}

// The prompt echo area: the locator's default area cut to the prompt column.
void setPromptEchoArea(Program& program) {
  Glimit area = program.layout.defaultEchoArea;
  area.xmax *= 0.2;
  area.ymax *= 0.6;
  program.prompt.echoArea = area;
}

}  // namespace

void buildMenu(Program& program) {
  drawPictureFrame(program);
  setScreenLayout(program);
  setMenuTexts(program);
  setPromptEchoArea(program);
  for (int menu = 1; menu <= menuCount; ++menu) {
    drawBoxFrame(program, titleTransformation(menu));
    if (menu == 1) {
      drawTitle(program, menu, true);
    } else {
      drawMenuText(program, menu, 0);
    }
  }
  program.shell.currentMenu = 1;
  program.shell.currentEntry = 1;
  program.menu.pickPosition = {pictureView, {0, 0}};
  drawFirstList(program);
  gselnormtran(pictureView);
}

void chooseMenuEntry(Program& program) {
  drawEntryNormal(program, program.shell.currentEntry);
  showNotice(program, confirmationLines);
  program.prompt.menuWaiting = true;
  if (program.prompt.mousePresent) {
    while (!mouseStep(program)) {
    }
  } else {
    chooseByKeyboard(program);
  }
  program.prompt.menuWaiting = false;
  clearNotice(program);
  gselnormtran(pictureView);
}

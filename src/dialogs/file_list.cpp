#include "dialogs/file_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/drive_box.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_lines.h"
#include "model/file_io.h"
#include "platform/cp437.h"
#include "platform/drives.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

constexpr std::string_view lineBlanks = "            ";  // 12
constexpr char goesOn = static_cast<char>(0xAF);         // »
constexpr int wholeNameLine = visibleLines + 1;          // and the line below it
// Names of 12 characters end at x = 1.2. The scroll column leaves a little more than half
// a column free after them, and as much before the prompt column's edge, round its
// middle at x = 1.6.
constexpr double scrollLeft = 1.35, scrollRight = 1.85, scrollMiddle = 1.6;
constexpr double thumbHeight = 0.75;

int fileCount(const Program& program) {
  return static_cast<int>(program.fileDialog.fileList.size());
}

// The text a file stands under: code page 437, padded to 12 characters; a longer name
// shows its first 11 and a mark that it goes on.
std::string shownText(const std::string& name) {
  std::string text = cp437(name);
  if (text.size() > lineBlanks.size()) text = text.substr(0, lineBlanks.size() - 1) + goesOn;
  text.resize(lineBlanks.size(), ' ');
  return text;
}

void addFiles(FileDialogState& dialog, const std::filesystem::path& directory,
              const std::string& ext, bool withExtension) {
  for (const std::string& name : filesWithExtension(directory, ext)) {
    const std::filesystem::path file = directory / name;
    const std::string shown = withExtension ? name : file.stem().string();
    dialog.fileList.push_back({shownText(shown), cp437(shown), file});
  }
}

using Corners = std::array<Gpoint, 4>;

Corners rectangle(double left, double bottom, double right, double top) {
  return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

// The scroll column's frame beside a list line: as high as the line's button.
Corners scrollButtonCorners(int line) {
  const Corners button = promptButtonCorners(line, 0, lineBlanks);
  return rectangle(scrollLeft, button[0].y, scrollRight, button[3].y);
}

void fillRectangle(const Corners& corners, Gflinter interior, int colour) {
  gselnormtran(promptTransformation);
  gsetfillintstye(interior);
  gsetfillcolour(colour);
  gfillarea(corners);
}

void drawLine(std::initializer_list<Gpoint> points, int colour) {
  gselnormtran(promptTransformation);
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  gpolyline(std::span<const Gpoint>(points.begin(), points.size()));
}

bool holds(double bottom, double top, const Gpoint& point) {
  return scrollLeft <= point.x && point.x <= scrollRight && bottom <= point.y && point.y <= top;
}

// The keyboard form: a cursor frame on the current line.

void drawListFrame(const Program& program) {
  fillRectangle(rectangle(-2, 1.8, 2, 8), GHOLLOW, program.layout.frameColour);
}

// The cursor line and the first visible name, changed by one key of the keyboard form.
struct ListPosition {
  int line = 1;
  int firstVisible = 1;
};

ListPosition down(ListPosition at, int count) {
  if (at.line < visibleLines && at.line < count) return {at.line + 1, at.firstVisible};
  if (at.firstVisible + at.line - 1 < count) return {at.line, at.firstVisible + 1};
  return {1, 1};
}

ListPosition up(ListPosition at, int count) {
  if (at.line > 1) return {at.line - 1, at.firstVisible};
  if (at.firstVisible >= 2) return {1, at.firstVisible - 1};
  if (count > visibleLines) return {visibleLines, count - visibleLines + 1};
  return {std::max(count, 1), 1};
}

// last is below 1 when the list is shorter than the window, so PgDn then changes nothing and End
// raises it to 1. Paging keeps the cursor's line and stops at the first or last full window.
ListPosition moved(int key, ListPosition at, int count, int last) {
  switch (key) {
    case key::down:
      return down(at, count);
    case key::up:
      return up(at, count);
    case key::pageUp:
      return {at.line, std::max(1, at.firstVisible - visibleLines)};
    case key::pageDown:
      if (at.firstVisible >= last) return at;
      return {at.line, std::min(last, at.firstVisible + visibleLines)};
    case key::home:
      return {1, 1};
    case key::end:
      return {std::clamp(count, 1, visibleLines), std::max(last, 1)};
    default:
      return at;
  }
}

// The cursor of the keyboard form, which the mouse form shows too once a key moved it:
// where it stands, and the colour of the list frame whose left side it lies on.
struct ListCursor {
  ListPosition at;
  bool shown = true;
  int frameColour = 0;
  std::vector<std::string> wholeName;  // the cursor's name on lines 7 and 8, while shown
};

void eraseWholeName(Program& program, ListCursor& cursor) {
  for (std::size_t at = 0; at < cursor.wholeName.size(); ++at) {
    erasePromptLine(program, wholeNameLine + static_cast<int>(at), cursor.wholeName[at]);
  }
  cursor.wholeName.clear();
}

// The name as it goes onto lines 7 and 8 in the narrow face; one too long for both keeps
// its end, where names alike differ.
std::vector<std::string> wholeNameLines(const std::string& name) {
  std::vector<std::string> lines = promptLines(name, narrowLineWidth);
  if (lines.size() > 2) {
    lines.resize(2);
    lines[1] = goesOn + name.substr(name.size() - (narrowLineWidth - 1));
  }
  return lines;
}

// A name the list cuts stands whole below it while the cursor is on it.
void showWholeName(Program& program, ListCursor& cursor) {
  eraseWholeName(program, cursor);
  const FileDialogState& dialog = program.fileDialog;
  const int index = dialog.firstVisible + cursor.at.line - 2;
  if (!cursor.shown || index < 0 || index >= fileCount(program)) return;
  const std::string& name = dialog.fileList[static_cast<std::size_t>(index)].whole;
  if (name.size() <= lineBlanks.size()) return;
  cursor.wholeName = wholeNameLines(name);
  for (std::size_t at = 0; at < cursor.wholeName.size(); ++at) {
    showPromptLine(program, wholeNameLine + static_cast<int>(at), cursor.wholeName[at]);
  }
}

void drawCursor(Program& program, const ListCursor& cursor) {
  if (cursor.shown) promptButton(program, cursor.at.line, 0, 1, lineBlanks, false, 0);
}

// Removing the cursor leaves the list frame whole: its left side is drawn again.
void removeCursor(Program& program, const ListCursor& cursor) {
  if (!cursor.shown) return;
  const PromptButton frame = promptButton(program, cursor.at.line, 0, 0, lineBlanks, false, 0);
  drawLine({frame.corners[0], frame.corners[3]}, cursor.frameColour);
}

bool movesTheCursor(int key) {
  return key == key::down || key == key::up || key == key::pageUp || key == key::pageDown ||
         key == key::home || key == key::end;
}

void moveCursor(Program& program, int key, ListCursor& cursor) {
  FileDialogState& dialog = program.fileDialog;
  const ListPosition next = moved(key, cursor.at, fileCount(program), lastFirstVisible(program));
  if (key == key::home || key == key::end || key == key::pageUp ||
      next.firstVisible != cursor.at.firstVisible) {
    dialog.firstVisible = next.firstVisible;
    showFileList(program);
  }
  if (next.line != cursor.at.line) {
    removeCursor(program, cursor);
    cursor.at.line = next.line;
    drawCursor(program, cursor);
  }
  cursor.at = next;
}

// What a key of the keyboard form does in either form: the list when it ends (a line, or
// none for cancel), nothing while it goes on.
struct KeyResult {
  bool ended = false;
  std::optional<int> line;
};

// The keys of the keyboard form; changeDrive shows a new drive's list from its top.
template <typename ChangeDrive>
KeyResult takeListKey(Program& program, int key, ListCursor& cursor, ChangeDrive changeDrive) {
  if (const std::optional<int> drive = driveOfLetter(key)) {
    removeCursor(program, cursor);
    if (changeDrive(*drive)) cursor.at = {};
    drawCursor(program, cursor);
  } else if (key == key::esc || (key == key::enter && fileCount(program) == 0)) {
    removeCursor(program, cursor);
    return {true, std::nullopt};
  } else if (key == key::enter) {
    return {true, cursor.at.line};
  } else {
    moveCursor(program, key, cursor);
  }
  return {};
}

std::optional<int> chooseByKeys(Program& program) {
  ListCursor cursor{{1, program.fileDialog.firstVisible}, true, program.layout.frameColour, {}};
  drawCursor(program, cursor);
  drawListFrame(program);
  showWholeName(program, cursor);
  const auto changeDrive = [&program](int drive) {
    if (!selectDrive(program, drive, true)) return false;
    drawKeyboardDecorations(program);
    return true;
  };
  for (;;) {
    const KeyResult result = takeListKey(program, flushAndReadKey(program), cursor, changeDrive);
    if (result.ended) {
      eraseWholeName(program, cursor);
      return result.line;
    }
    drawListFrame(program);
    showWholeName(program, cursor);
  }
}

// The mouse form: a click rectangle per line and a scroll bar beside them.

// The scroll column: an arrow button at each end, one name back and one name on, and the
// track between them, where the thumb stands for the window's place in the list.
struct ScrollBar {
  PromptButton top;
  PromptButton bottom;
  double trackTop() const { return top.corners[0].y; }
  double trackBottom() const { return bottom.corners[2].y; }
};

// The buttons are as high as a thumb and lie at the outer edges of the lines' buttons.
ScrollBar makeScrollBar() {
  const double top = scrollButtonCorners(1)[3].y;
  const double bottom = scrollButtonCorners(visibleLines)[0].y;
  return {PromptButton{0, rectangle(scrollLeft, top - thumbHeight, scrollRight, top)},
          PromptButton{0, rectangle(scrollLeft, bottom, scrollRight, bottom + thumbHeight)}};
}

double thumbTop(const Program& program, const ScrollBar& bar) {
  const int last = lastFirstVisible(program);
  const double travel = bar.trackTop() - bar.trackBottom() - thumbHeight;
  if (last <= 1) return bar.trackTop();
  return bar.trackTop() - travel * (program.fileDialog.firstVisible - 1) / (last - 1);
}

void drawThumb(const Program& program, double top, bool shown) {
  const Corners corners = rectangle(scrollLeft, top - thumbHeight, scrollRight, top);
  fillRectangle(corners, GSOLID, 0);
  fillRectangle(corners, GHOLLOW, shown ? program.layout.inkColour : 0);
}

void drawArrowButton(const Program& program, const PromptButton& button, std::string_view arrow) {
  fillRectangle(button.corners, GHOLLOW, program.layout.inkColour);
  gsettextcolour(program.layout.textColour);
  gtext({scrollMiddle, (button.corners[0].y + button.corners[2].y) / 2}, arrow);
}

// The track line, the thumb over it, and the arrow buttons at its ends.
void drawScrollBar(const Program& program, const ScrollBar& bar, double thumb) {
  const int ink = program.layout.inkColour;
  drawLine({{scrollMiddle, bar.trackTop()}, {scrollMiddle, bar.trackBottom()}}, ink);
  drawThumb(program, thumb, true);
  drawArrowButton(program, bar.top, "\x1e");
  drawArrowButton(program, bar.bottom, "\x1f");
}

// Moves the thumb from where it stood to where firstVisible puts it.
void moveThumb(Program& program, const ScrollBar& bar, double oldThumb) {
  // This also wipes the piece of track line under the old thumb, so the bar is drawn whole again.
  drawThumb(program, oldThumb, false);
  drawScrollBar(program, bar, thumbTop(program, bar));
}

std::array<PromptButton, visibleLines> setUpMouseForm(Program& program, const ScrollBar& bar) {
  std::array<PromptButton, visibleLines> lines;
  for (int line = 1; line <= visibleLines; ++line) {
    lines[static_cast<std::size_t>(line - 1)] =
        promptButton(program, line, 0, 0, lineBlanks, false, 0);
  }
  drawLine({{2, 8}, {-2, 8}, {-2, 1.8}, {2, 1.8}}, program.layout.inkColour);
  drawScrollBar(program, bar, thumbTop(program, bar));
  return lines;
}

// The first visible name a click in the scroll column asks for; nothing outside it. The
// thumb itself asks for nothing.
std::optional<int> scrollTarget(const Program& program, const ScrollBar& bar, const Gpoint& p) {
  const int first = program.fileDialog.firstVisible;
  const int last = lastFirstVisible(program);
  const double thumb = thumbTop(program, bar);
  if (pointInButton(p, bar.top)) return std::max(1, first - 1);
  if (pointInButton(p, bar.bottom)) return std::min(last, first + 1);
  if (holds(thumb - thumbHeight, thumb, p)) return first;
  if (holds(thumb, bar.trackTop(), p)) return std::max(1, first - visibleLines);
  if (holds(bar.trackBottom(), thumb - thumbHeight, p)) return std::min(last, first + visibleLines);
  return std::nullopt;
}

// The first visible name after a notch of the wheel: one name on towards the user.
int wheelTarget(const Program& program, int notch) {
  return std::clamp(program.fileDialog.firstVisible - notch, 1,
                    std::max(1, lastFirstVisible(program)));
}

void scrollTo(Program& program, const ScrollBar& bar, int first) {
  if (first == program.fileDialog.firstVisible) return;
  // Has to be read before firstVisible changes, or the wrong place would be erased.
  const double oldThumb = thumbTop(program, bar);
  program.fileDialog.firstVisible = first;
  moveThumb(program, bar, oldThumb);
  showFileList(program);
}

// A click on a drive's letter; the next request starts from the prompt area again.
void clickDrive(Program& program, const ScrollBar& bar) {
  if (const std::optional<int> drive = driveAt(program.prompt.pickPoint)) {
    const double oldThumb = thumbTop(program, bar);
    if (selectDrive(program, *drive, true)) moveThumb(program, bar, oldThumb);
  }
  program.prompt.pickTransform = promptTransformation;
  program.prompt.pickPoint = {0, 4};
}

std::optional<int> lineAt(const Program& program,
                          const std::array<PromptButton, visibleLines>& lines, const Gpoint& p) {
  const int shown = std::min(visibleLines, fileCount(program));
  for (int line = 1; line <= shown; ++line) {
    if (pointInButton(p, lines[static_cast<std::size_t>(line - 1)])) return line;
  }
  return std::nullopt;
}

// A key in the mouse form: its meaning in the keyboard form, the cursor shown from the
// first key that moves it, and the thumb following the list.
KeyResult keyInMouseForm(Program& program, const ScrollBar& bar, ListCursor& cursor, int key) {
  const double oldThumb = thumbTop(program, bar);
  cursor.at.firstVisible = program.fileDialog.firstVisible;
  if (movesTheCursor(key) && !cursor.shown) {
    cursor.shown = true;
    drawCursor(program, cursor);
  }
  const KeyResult result = takeListKey(
      program, key, cursor, [&](int drive) { return selectDrive(program, drive, true); });
  if (!result.ended && thumbTop(program, bar) != oldThumb) moveThumb(program, bar, oldThumb);
  showWholeName(program, cursor);
  return result;
}

std::optional<int> chooseByMouse(Program& program) {
  const ScrollBar bar = makeScrollBar();
  const std::array<PromptButton, visibleLines> lines = setUpMouseForm(program, bar);
  ListCursor cursor{{1, program.fileDialog.firstVisible}, false, program.layout.inkColour, {}};
  const auto chosen = [&](std::optional<int> line) {
    eraseWholeName(program, cursor);
    return line;
  };
  for (;;) {
    requestPromptPoint(program, PromptRequest::wholeArea, {.wheel = true});
    const PromptState& pick = program.prompt;
    if (pick.pickKey) {
      const KeyResult result = keyInMouseForm(program, bar, cursor, *pick.pickKey);
      if (result.ended) return chosen(result.line);
      continue;
    }
    if (pick.pickWheel != 0) {
      scrollTo(program, bar, wheelTarget(program, pick.pickWheel));
      showWholeName(program, cursor);
      continue;
    }
    if (pick.pickStatus == GNONE) return chosen(std::nullopt);
    if (pick.pickTransform == driveBoxTransformation) {
      clickDrive(program, bar);
      showWholeName(program, cursor);
      continue;
    }
    if (fileCount(program) > visibleLines) {
      if (const auto first = scrollTarget(program, bar, pick.pickPoint)) {
        scrollTo(program, bar, *first);
        showWholeName(program, cursor);
        continue;
      }
    }
    if (const std::optional<int> line = lineAt(program, lines, pick.pickPoint)) {
      return chosen(line);
    }
  }
}

}  // namespace

void readFileList(Program& program) {
  FileDialogState& dialog = program.fileDialog;
  dialog.fileList.clear();
  dialog.firstVisible = 1;
  const std::filesystem::path directory = currentDriveDirectory(program);
  if (directory.empty() || driveNotReady(directory)) return;
  addFiles(dialog, directory, ".p", false);
  addFiles(dialog, directory, ".fig", true);
}

void showFileList(Program& program) {
  const FileDialogState& dialog = program.fileDialog;
  for (int line = 1; line <= visibleLines; ++line) {
    const int index = dialog.firstVisible + line - 2;
    const bool named = index >= 0 && index < fileCount(program);
    showPromptLine(program, line,
                   named ? std::string_view(dialog.fileList[static_cast<std::size_t>(index)].shown)
                         : lineBlanks);
  }
}

int lastFirstVisible(const Program& program) {
  // Not clamped: 1 when the list just fills the window, 0 or less when it is shorter, so callers
  // have to allow for that.
  return fileCount(program) - visibleLines + 1;
}

void drawKeyboardDecorations(Program& program) {
  drawListFrame(program);
  showArrow(program, arrow::up, 1, 1, lineBlanks);
  showArrow(program, arrow::down, visibleLines, 1, lineBlanks);
  fillRectangle(scrollButtonCorners(1), GHOLLOW, 1);
  fillRectangle(scrollButtonCorners(visibleLines), GHOLLOW, 1);
}

std::optional<int> chooseFile(Program& program) {
  return program.prompt.mousePresent ? chooseByMouse(program) : chooseByKeys(program);
}

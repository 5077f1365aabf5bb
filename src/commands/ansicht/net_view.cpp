#include "commands/ansicht/net_view.h"

#include <cmath>

#include "commands/ansicht/net_unfolding.h"
#include "commands/ansicht/sheet_command.h"
#include "commands/ansicht/view_commands.h"
#include "commands/common/command_keys.h"
#include "commands/common/face_on.h"
#include "commands/common/print_screen.h"
#include "commands/common/scoped_value.h"
#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "geometry/net_faces.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/corner_labels.h"
#include "view/scene.h"

namespace {

constexpr double largerStep = 1.05;
constexpr double smallerStep = 0.95;

// Lines 5 to 8: the turns, small steps, Drucken and Ok, with their buttons for the mouse.
void showTurnPrintOk(Program& program) {
  if (!program.prompt.mousePresent) {
    showPromptLine(program, 5, "<End> o. <PgDn>");
    showPromptLine(program, 6, smallStepsText(program));
    showPromptLine(program, 7, "D: Drucken");
    showPromptLine(program, 8, "Return: Ok");
    return;
  }
  showPromptLine(program, 5, "Links   Rechts");
  setPromptButtons(program, {.first = 3, .last = 3, .line = 5}, " Links", key::end);
  setPromptButtons(program, {.first = 4, .last = 4, .line = 5, .column = 8}, "        Rechts",
                   key::pageDown);
  showPromptLine(program, 6, smallStepsText(program));
  setPromptButtons(program, {.first = 5, .last = 5, .line = 6}, "Schrittchen", 'S');
  showPromptLine(program, 7, "Drucken");
  setPromptButtons(program, {.first = 6, .last = 6, .line = 7}, " Drucken", 'D');
  showPromptLine(program, 8, "Ok");
  setPromptButtons(program, {.first = 7, .last = 7, .line = 8}, " Ok", key::enter);
}

bool changesTheNet(int key) {
  return key == key::up || key == key::down || key == key::end || key == key::pageDown;
}

// With letters on, the trace's corners are named after the solid's.
void letterNet(Program& program, const NetCorners& corners, bool draw) {
  gselnormtran(pictureView);
  const int firstCutLabel = 1 + static_cast<int>(program.slots.workSolid.vertices.size());
  labelNet(program, program.slots.netSolid, corners, firstCutLabel, draw);
}

enum class NetPrint { none, screen, sheet };

// D: the screen as a hardcopy, or the net as a Bastelbogen.
NetPrint askNetPrint(Program& program) {
  clearPromptArea(program);
  clearPromptButtons(program, 0, promptButtonCount - 1);
  showPromptLine(program, 1, "Drucken:");
  if (!program.prompt.mousePresent) {
    showPromptLine(program, 3, "S: Schirmbild");
    showPromptLine(program, 4, "B: Bastelbogen");
    showPromptLine(program, 6, "Esc: Undo");
  } else {
    showPromptLine(program, 3, "Schirmbild");
    setPromptButtons(program, {.first = 0, .last = 0, .line = 3}, " Schirmbild", 'S');
    showPromptLine(program, 4, "Bastelbogen");
    setPromptButtons(program, {.first = 1, .last = 1, .line = 4}, " Bastelbogen", 'B');
    showPromptLine(program, 6, "Undo");
    setPromptButtons(program, {.first = 2, .last = 2, .line = 6}, " Undo", key::esc);
  }
  NetPrint choice = NetPrint::none;
  for (;;) {
    const int key = readCommandKey(program);
    if (key == 'S' || key == 's') choice = NetPrint::screen;
    if (key == 'B' || key == 'b') choice = NetPrint::sheet;
    if (choice != NetPrint::none || key == key::esc) break;
  }
  clearPromptButtons(program, 0, promptButtonCount - 1);
  clearPromptArea(program);
  return choice;
}

void print(Program& program, const NetCorners& corners, bool letters) {
  const NetPrint choice = askNetPrint(program);
  if (choice == NetPrint::sheet) sheetCommand(program, corners, letters);
  showNetPrompt(program);
  // The hardcopy shows the net's prompt, as before the question.
  if (choice == NetPrint::screen) {
    printScreen(program);
    showNetPrompt(program);
    // Only the first prompt line is free beside the net's own.
    showNotice(program, 1);
  }
}

// What one key does to the net.
void actOn(Program& program, int key, const NetCorners& corners, bool letters) {
  Solid& net = program.slots.netSolid;
  const double s = std::sin(program.turn.turnStep), c = std::cos(program.turn.turnStep);
  // A step beyond the net's largest or smallest size is not taken; the one free prompt
  // line says so until the next key.
  if (key == key::up && !zoomNet(program, largerStep)) {
    postNotice(program, "größer geht nicht", "");
    showNotice(program, 1);
  }
  if (key == key::down && !zoomNet(program, smallerStep)) {
    postNotice(program, "kleiner geht nicht", "");
    showNotice(program, 1);
  }
  if (key == key::end) turnInScreenPlane(program, net, -s, c, pictureView, false);
  if (key == key::pageDown) turnInScreenPlane(program, net, s, c, pictureView, false);
  if (key == 'S' || key == 's') toggleSmallSteps(program);
  if (key == 'D' || key == 'd') print(program, corners, letters);
}

}  // namespace

void showNetPrompt(Program& program) {
  showSizePrompt(program, 2);
  showPromptLine(program, 4, "Drehen mit:");
  showTurnPrintOk(program);
  gselnormtran(pictureView);
}

bool zoomNet(Program& program, double factor) {
  Solid& net = program.slots.netSolid;
  if (!netZoomAllowed(net, factor, netReach, netLeast)) return false;
  eraseSolid(program, net, pictureView);
  scalePicture(net, factor);
  drawSolid(program, net, pictureView);
  return true;
}

void netView(Program& program, const NetCorners& corners) {
  clearPromptArea(program);
  clearPicture(program);
  fitNet(program, pictureView);
  const bool letters = program.settings.showNames;
  const ScopedValue lettersOff(program.settings.showNames, false);
  drawSolid(program, program.slots.netSolid, pictureView);
  if (letters) letterNet(program, corners, true);
  showNetPrompt(program);
  // Every press counts: one made during the pause after a step is taken after it.
  for (TypedAhead typed = TypedAhead::dropped;; typed = TypedAhead::kept) {
    const int key = readCommandKey(program, typed);
    clearNotice(program);
    if (key == key::enter) break;
    // Letters are wiped only where the net moves under them: a hardcopy shows them.
    const bool relabel = letters && changesTheNet(key);
    if (relabel) letterNet(program, corners, false);
    actOn(program, key, corners, letters);
    pauseKeepingKeys(program.platform, shortPauseMs);
    if (relabel) letterNet(program, corners, true);
    if (key == key::esc) break;
  }
}

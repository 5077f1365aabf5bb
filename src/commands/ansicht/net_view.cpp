#include "commands/ansicht/net_view.h"

#include "commands/ansicht/net_unfolding.h"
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
#include "program/program.h"
#include "view/corner_labels.h"
#include "view/scene.h"

namespace {

constexpr double largerStep = 1.05;
constexpr double smallerStep = 0.95;

// Lines 5 to 8: the turns, small steps, Drucken and Ok, with their buttons for the mouse.
void showTurnPrintOk(Program& program) {
  if (program.prompt.mousePresent == 0) {
    showPromptLine(program, 5, 1, "<End> o. <PgDn>");
    showPromptLine(program, 6, 1, smallStepsText(program));
    showPromptLine(program, 7, 1, "D: Drucken");
    showPromptLine(program, 8, 1, "Return: Ok");
    return;
  }
  showPromptLine(program, 5, 1, "Links   Rechts");
  setPromptButtons(program, 3, 3, 5, 0, 1, " Links", key::end);
  setPromptButtons(program, 4, 4, 5, 8, 1, "        Rechts", key::pageDown);
  showPromptLine(program, 6, 1, smallStepsText(program));
  setPromptButtons(program, 5, 5, 6, 0, 1, "Schrittchen", 'S');
  showPromptLine(program, 7, 1, "Drucken");
  setPromptButtons(program, 6, 6, 7, 0, 1, " Drucken", 'D');
  showPromptLine(program, 8, 1, "Ok");
  setPromptButtons(program, 7, 7, 8, 0, 1, " Ok", key::enter);
}

bool changesTheNet(int key) {
  return key == key::up || key == key::down || key == key::end || key == key::pageDown;
}

// With letters on, the trace's corners are named after the solid's.
void letterNet(Program& program, const NetCorners& corners, bool draw) {
  gselnormtran(1);
  const int firstCutLabel = 1 + static_cast<int>(program.slots.workSolid.vertices.size());
  labelNet(program, program.slots.netSolid, corners, firstCutLabel, draw);
}

// What one key does to the net.
void actOn(Program& program, int key) {
  Solid& net = program.slots.netSolid;
  const TurnState& turn = program.turn;
  // A step beyond the net's largest or smallest size is not taken; the one free prompt
  // line says so until the next key.
  if (key == key::up && zoomNet(program, largerStep) == 0) {
    postNotice(program, "größer geht nicht", "");
    showNotice(program, 1);
  }
  if (key == key::down && zoomNet(program, smallerStep) == 0) {
    postNotice(program, "kleiner geht nicht", "");
    showNotice(program, 1);
  }
  if (key == key::end) turnInScreenPlane(program, net, -turn.turnSin, turn.turnCos, 1, 0);
  if (key == key::pageDown) turnInScreenPlane(program, net, turn.turnSin, turn.turnCos, 1, 0);
  if (key == 'S' || key == 's') toggleSmallSteps(program);
  if (key == 'D' || key == 'd') {
    printScreen(program);
    showNetPrompt(program);
    // Only the first prompt line is free beside the net's own.
    showNotice(program, 1);
  }
}

}  // namespace

void showNetPrompt(Program& program) {
  showSizePrompt(program, 2);
  showPromptLine(program, 4, 1, "Drehen mit:");
  showTurnPrintOk(program);
  gselnormtran(1);
}

int zoomNet(Program& program, double factor) {
  Solid& net = program.slots.netSolid;
  if (!netZoomAllowed(net, factor, netReach, netLeast)) return 0;
  eraseSolid(program, net, 1);
  scalePicture(net, factor);
  drawSolid(program, net, 1);
  return 1;
}

void netView(Program& program, const NetCorners& corners) {
  clearPromptArea(program, 0);
  clearPicture(program);
  fitNet(program, 1);
  const bool letters = program.settings.showNames != 0;
  const ScopedValue lettersOff(program.settings.showNames, 0);
  drawSolid(program, program.slots.netSolid, 1);
  if (letters) letterNet(program, corners, true);
  showNetPrompt(program);
  for (;;) {
    const int key = readCommandKey(program);
    clearNotice(program);
    if (key == key::enter) break;
    // Letters are wiped only where the net moves under them: a hardcopy shows them.
    const bool relabel = letters && changesTheNet(key);
    if (relabel) letterNet(program, corners, false);
    actOn(program, key);
    readKeyTimed(program);
    if (relabel) letterNet(program, corners, true);
    if (key == key::esc) break;
  }
}

/*
 * Turns the section, and on request the work solid with it, and brings the picture up to date. A
 * key is mapped to one of the axis functions and a sign; that function stores its rotation in the
 * program's turn state, and applyTurn carries it out from there. The step size lives in the same
 * state and is switched between coarse and small.
 */
#include "commands/common/turning.h"

#include <cmath>

#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/rotation.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

constexpr double smallStepLimit = 0.1;

void turnBy(Program& program, const Rotation& rotation, const TurnScope& scope) {
  program.turn.rotation = rotation;
  applyTurn(program, scope);
}

bool smallSteps(const Program& program) {
  return program.turn.turnStep <= smallStepLimit;
}

}  // namespace

void turnAboutX(Program& program, double s, double c, const TurnScope& scope) {
  turnBy(program, rotationAboutX(s, c), scope);
}

void turnAboutY(Program& program, double s, double c, const TurnScope& scope) {
  turnBy(program, rotationAboutY(s, c), scope);
}

void turnAboutZ(Program& program, double s, double c, const TurnScope& scope) {
  turnBy(program, rotationAboutZ(s, c), scope);
}

std::optional<KeyTurn> turnOfKey(int key) {
  switch (key) {
    case key::up:
      return KeyTurn{turnAboutX, 1};
    case key::down:
      return KeyTurn{turnAboutX, -1};
    case key::left:
      return KeyTurn{turnAboutY, 1};
    case key::right:
      return KeyTurn{turnAboutY, -1};
    case key::end:
      return KeyTurn{turnAboutZ, -1};
    case key::pageDown:
      return KeyTurn{turnAboutZ, 1};
    default:
      return std::nullopt;
  }
}

// Applies the rotation last stored in the turn state, so that must be set first. Without redraw
// the solids are turned but the picture stays as it was.
void applyTurn(Program& program, const TurnScope& scope) {
  SolidSlots& slots = program.slots;
  const int view = scope.view;
  rotateSolid(slots.section, program.turn.rotation);
  if (scope.withSolid) rotateSolid(slots.workSolid, program.turn.rotation);
  if (!scope.redraw) return;
  if (view == pictureView && scope.withSolid) {
    // Erasing must come before classifying, which projects the vertices anew; afterwards the old
    // lines could no longer be found.
    eraseSolid(program, slots.workSolid, pictureView);
    eraseSolid(program, slots.section, pictureView);
    classifySolidEdges(slots.workSolid, program.view);
    drawSolid(program, slots.workSolid, pictureView);
  } else {
    eraseSolid(program, slots.section, view);
  }
  if (view == pictureView) {
    classifySectionSides(slots.section, slots.workSolid, program.view, program.pick.snapTolerance);
  } else {
    // Outside the picture view the section is only projected, not classified against the work
    // solid.
    projectVertices(slots.section.vertices, program.view);
  }
  drawSolid(program, slots.section, view);
}

std::string smallStepsText(const Program& program) {
  std::string text = program.prompt.mousePresent ? "Schrittchen  o" : "S:schrittchen o";
  // The final o only holds the place that the on or off mark takes.
  text.back() = smallSteps(program) ? program.menu.onMark : program.menu.offMark;
  return text;
}

void toggleSmallSteps(Program& program) {
  TurnState& turn = program.turn;
  // A step of 0.5 becomes 0.05, which counts as small, and the next call brings back 0.5.
  turn.turnStep *= smallSteps(program) ? 10.0 : 0.1;
  showPromptLine(program, 6, smallStepsText(program));
  if (program.prompt.mousePresent) promptButton(program, 6, 0, 1, "Schrittchen", false, 0);
  gselnormtran(pictureView);
  readKeyTimed(program);
}

#include "commands/ansicht/turn_view.h"

#include <cmath>

#include "commands/common/command_keys.h"
#include "commands/common/face_on.h"
#include "commands/common/move_turn_prompt.h"
#include "commands/common/scene_redraw.h"
#include "commands/common/scoped_value.h"
#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// Every turn of the dialog takes the solid along and redraws at once.
constexpr TurnScope sceneTurn{.withSolid = true, .view = pictureView, .redraw = true};

// One key of the dialog.
void turnScene(Program& program, int key) {
  if (const std::optional<KeyTurn> turn = turnOfKey(key)) {
    const double step = program.turn.turnStep;
    turn->about(program, turn->sign * std::sin(step), std::cos(step), sceneTurn);
    return;
  }
  switch (key) {
    case 'S':
    case 's':
      toggleSmallSteps(program);
      break;
    case 'R':
    case 'r':
      if (cutExists(program.slots.section)) turnCutFaceOn(program, sceneTurn);
      break;
    default:
      break;
  }
}

// The turns of the cursor keys that a motion of the mouse by `moved` pixels stands for,
// one per dragStep; `anchor` follows the steps taken.
void turnsOfMotion(Program& program, int moved, int& anchor, int dragStep, int forward,
                   int backward) {
  while (moved - anchor >= dragStep) {
    turnScene(program, forward);
    anchor += dragStep;
  }
  while (anchor - moved >= dragStep) {
    turnScene(program, backward);
    anchor -= dragStep;
  }
}

// A drag with the left button in the picture turns the scene as the cursor keys do, a
// step for every 8 pixels (of a 640-column screen): motion across the screen about its
// vertical axis, motion up and down about its horizontal axis.
void dragTurns(Program& program) {
  constexpr int pixelsPerStep = 8;
  Platform& platform = program.platform;
  const int dragStep = pixelsPerStep * platform.mapping.pixelScale;
  mouseSetRangeX(platform, 0, platform.screen.width - 1);
  mouseSetRangeY(platform, 0, platform.screen.height - 1);
  const MouseState start = mouseStatus(platform);
  int anchorX = 0, anchorY = 0;
  // The motion up to where the button was released counts too.
  for (;;) {
    const MouseState mouse = mouseStatus(platform);
    turnsOfMotion(program, mouse.x - start.x, anchorX, dragStep, key::right, key::left);
    // The mouse counts rows downwards: up is towards row 0.
    turnsOfMotion(program, start.y - mouse.y, anchorY, dragStep, key::up, key::down);
    if ((mouse.buttons & 1) == 0) return;
    waitForInput(platform);
  }
}

}  // namespace

void turnView(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  showMoveTurnPrompt(program, MoveTurnCommand::turn);
  copyCoordinates(slots.solidBackup, slots.workSolid);
  copyCoordinates(slots.sectionBackup, slots.section);
  const ScopedValue drags(program.commands.pictureDrags, true);
  for (;;) {
    const int key = readCommandKey(program);
    if (key == key::enter) {
      clearPromptArea(program, TopEdge::erased);
      gselnormtran(pictureView);
      return;
    }
    if (key == key::esc) break;
    if (key == pictureDrag) {
      dragTurns(program);
    } else {
      turnScene(program, key);
    }
  }
  clearPicture(program);
  copyCoordinates(slots.workSolid, slots.solidBackup);
  copyCoordinates(slots.section, slots.sectionBackup);
  projectScene(program);
  drawScene(program);
  clearPromptArea(program, TopEdge::erased);
  gselnormtran(pictureView);
}

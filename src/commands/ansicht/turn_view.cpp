#include "commands/ansicht/turn_view.h"

#include <cmath>

#include "commands/common/command_keys.h"
#include "commands/common/face_on.h"
#include "commands/common/move_turn_prompt.h"
#include "commands/common/scene_redraw.h"
#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "model/lists.h"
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

}  // namespace

void turnView(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  showMoveTurnPrompt(program, MoveTurnCommand::turn);
  copyCoordinates(slots.solidBackup, slots.workSolid);
  copyCoordinates(slots.sectionBackup, slots.section);
  for (;;) {
    const int key = readCommandKey(program);
    if (key == key::enter) {
      clearPromptArea(program, TopEdge::erased);
      gselnormtran(pictureView);
      return;
    }
    if (key == key::esc) break;
    turnScene(program, key);
  }
  clearPicture(program);
  copyCoordinates(slots.workSolid, slots.solidBackup);
  copyCoordinates(slots.section, slots.sectionBackup);
  projectScene(program);
  drawScene(program);
  clearPromptArea(program, TopEdge::erased);
  gselnormtran(pictureView);
}

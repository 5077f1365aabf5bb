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

namespace {

// One key of the dialog; every turn takes the solid along and redraws at once.
void turnScene(Program& program, int key) {
  if (const std::optional<KeyTurn> turn = turnOfKey(key)) {
    const double step = program.turn.turnStep;
    turn->about(program, turn->sign * std::sin(step), std::cos(step), 1, 1, 1);
    return;
  }
  switch (key) {
    case 'S':
    case 's':
      toggleSmallSteps(program);
      break;
    case 'R':
    case 'r':
      if (cutExists(program.slots.section)) turnCutFaceOn(program, 1, 1, 1);
      break;
    default:
      break;
  }
}

}  // namespace

void turnView(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  showMoveTurnPrompt(program, MoveTurnMode::turnView);
  copyCoordinates(slots.solidBackup, slots.workSolid);
  copyCoordinates(slots.sectionBackup, slots.section);
  for (;;) {
    const int key = readCommandKey(program);
    if (key == key::enter) {
      clearPromptArea(program, TopEdge::erased);
      gselnormtran(1);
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
  gselnormtran(1);
}

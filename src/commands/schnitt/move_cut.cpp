#include "commands/schnitt/move_cut.h"

#include <cmath>

#include "commands/common/command_keys.h"
#include "commands/common/move_turn_prompt.h"
#include "commands/common/turning.h"
#include "commands/schnitt/cut_commands.h"
#include "commands/schnitt/plane_steps.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"

namespace {

// One Bewegen run: whether a cut existed at the start, and the trace switch. F sets the
// countdown to 1; the end of F's own pass makes it 2, so the next key's step keeps the
// old section drawn, and the end of that pass makes it 0 again.
struct MoveRun {
  bool hadCut = false;
  int fixCountdown = 0;
  bool fixUsed = false;
};

// Whether the step of this key leaves the old section in the picture as a trace.
bool keepsTrace(const MoveRun& run) {
  return run.fixCountdown != 0;
}

// The plane turned about a screen axis, the solid staying; the section goes and comes back
// with it.
void turnPlane(Program& program, const MoveRun& run, const KeyTurn& turn) {
  dropSectionPolygon(program, keepsTrace(run));
  const double step = program.turn.turnStep;
  turn.about(program, turn.sign * std::sin(step), std::cos(step),
             {.withSolid = false, .view = pictureView, .redraw = false});
  recomputeSection(program);
}

// True when the key was a step of the cut.
bool actOnKey(Program& program, MoveRun& run, int key) {
  if (const std::optional<KeyTurn> turn = turnOfKey(key)) {
    turnPlane(program, run, *turn);
    return true;
  }
  switch (key) {
    case 'V':
    case 'v':
      stepCut(program, keepsTrace(run), 1);
      return true;
    case 'R':
    case 'r':
      stepCut(program, keepsTrace(run), -1);
      return true;
    case 'S':
    case 's':
      toggleSmallSteps(program);
      return false;
    case 'F':
    case 'f':
      run.fixCountdown = 1;
      run.fixUsed = true;
      readKeyTimed(program);
      return false;
    default:
      return false;
  }
}

// Esc: the cut of the start comes back from its backup, exactly; without one, none stays.
void undoMoves(Program& program, const MoveRun& run) {
  SolidSlots& slots = program.slots;
  if (!run.fixUsed) eraseSolid(program, slots.section, pictureView);
  drawSolid(program, slots.workSolid, pictureView);
  releaseSolid(slots.section);
  if (!run.hadCut) return;
  restoreSection(program);
  drawSolid(program, slots.section, pictureView);
}

// Ok: the section is drawn again over the solid, as everywhere else, so that its sides
// keep their colour where they meet the solid's edges.
void keepMoves(Program& program) {
  SolidSlots& slots = program.slots;
  drawSolid(program, slots.workSolid, pictureView);
  drawSolid(program, slots.section, pictureView);
  copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
}

}  // namespace

void moveCut(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  MoveRun run;
  run.hadCut = cutExists(slots.section);
  if (run.hadCut) {
    saveSection(program);
  } else {
    // A plane kept without section by an earlier Ok is no cut: both slots start afresh.
    releaseSolid(slots.sectionBackup);
    defaultCutPlane(program, 0.05);
  }
  showMoveTurnPrompt(program, MoveTurnCommand::move);
  int key = key::none;
  while (key != key::esc) {
    key = readCommandKey(program);
    if (key == key::enter) break;
    // Erasing the old section took pixels of the solid away: the solid is drawn again,
    // and the new section over it, so that both reach one page of the PostScript file.
    if (actOnKey(program, run, key)) {
      drawSolid(program, slots.workSolid, pictureView);
      drawSolid(program, slots.section, pictureView);
    }
    if (run.fixCountdown != 0) run.fixCountdown = (run.fixCountdown + 1) % 3;
  }
  clearPromptArea(program);
  if (run.fixUsed) clearPicture(program);
  if (key == key::esc) {
    undoMoves(program, run);
  } else {
    keepMoves(program);
  }
}

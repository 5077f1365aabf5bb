/*
 * Copies undoSolid over both the backup and the work solid, empties both section slots and
 * classifies the edges before drawing. undoSolid itself is kept, so repeating the command gives
 * the same solid.
 */
#include "commands/extras/undo_split.h"

#include "dialogs/prompt.h"
#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/visibility.h"

void undoSplit(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  clearPicture(program);
  copySolid(slots.solidBackup, slots.undoSolid, Copy::whole);
  copySolid(slots.workSolid, slots.undoSolid, Copy::whole);
  releaseSolid(slots.section);
  releaseSolid(slots.sectionBackup);
  classifySolidEdges(slots.workSolid, program.view);
  drawSolid(program, slots.workSolid, pictureView);
}

#include "commands/common/scene_redraw.h"

#include "program/program.h"
#include "view/scene.h"
#include "view/visibility.h"

void projectScene(Program& program) {
  SolidSlots& slots = program.slots;
  classifySolidEdges(slots.workSolid, program.view);
  classifySectionSides(slots.section, slots.workSolid, program.view, program.pick.snapTolerance);
}

void drawScene(Program& program) {
  drawSolid(program, program.slots.workSolid, 1);
  drawSolid(program, program.slots.section, 1);
}

void eraseScene(Program& program) {
  eraseSolid(program, program.slots.workSolid, 1);
  eraseSolid(program, program.slots.section, 1);
}

/*
 * Takes the work solid before the section in each step, both from the program's slots.
 */
#include "commands/common/scene_redraw.h"

#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/visibility.h"

void projectScene(Program& program) {
  SolidSlots& slots = program.slots;
  classifySolidEdges(slots.workSolid, program.view);
  // Needs the work solid too, so the solid's edges are classified first.
  classifySectionSides(slots.section, slots.workSolid, program.view, program.pick.snapTolerance);
}

void drawScene(Program& program) {
  // The section is drawn second, over the solid's lines.
  drawSolid(program, program.slots.workSolid, pictureView);
  drawSolid(program, program.slots.section, pictureView);
}

void eraseScene(Program& program) {
  eraseSolid(program, program.slots.workSolid, pictureView);
  eraseSolid(program, program.slots.section, pictureView);
}

#include "commands/schnitt/plane_steps.h"

#include "geometry/plane.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "program/program.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

void dropSectionPolygon(Program& program, int keepDrawing) {
  Solid& section = program.slots.section;
  if (keepDrawing == 0) eraseSolid(program, section, 1);
  if (!section.faces.empty()) releaseList(section.faces.front().ring);
  releaseList(section.vertices);
  releaseList(section.edges);
}

void defaultCutPlane(Program& program, double d) {
  Solid& section = program.slots.section;
  releaseSolid(section);
  if (program.settings.cutHorizontal == 1) {
    section.faces.push_back(Face{0, 0.939693, 0.34202, d, {}});
  } else {
    section.faces.push_back(Face{0, 0, 1, d, {}});
  }
  rebuildAndDrawSection(program);
}

int stepCut(Program& program, int keepDrawing, int direction) {
  SolidSlots& slots = program.slots;
  Face& plane = slots.section.faces.front();
  // Judged from the plane alone: its ring names edges of the solid, not points of it.
  const bool facing = isFrontFace(planeOnly(plane), Solid{}, program.view);
  const bool outwards = facing == (direction == 1);
  if (!cutExists(slots.section) && outwards) return 0;
  if (keepDrawing == 0) eraseSolid(program, slots.section, 1);
  plane.d += direction * (facing ? 0.5 : -0.5) * shiftStepUnit;
  orientPlane(plane);
  return recomputeSection(program) == 0 ? 1 : 0;
}

int rebuildAndDrawSection(Program& program) {
  if (recomputeSection(program) != 0) return 0;
  drawSolid(program, program.slots.section, 1);
  return 1;
}

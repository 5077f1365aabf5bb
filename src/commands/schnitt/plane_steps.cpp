/*
 * Treats the section's first face as the cutting plane, which outlives the polygon that
 * recomputeSection builds on it. stepCut needs that face to exist already; defaultCutPlane
 * supplies one.
 */
#include "commands/schnitt/plane_steps.h"

#include "geometry/plane.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

void dropSectionPolygon(Program& program, bool keepTrace) {
  Solid& section = program.slots.section;
  // Erasing comes first, while the section still has the corners and edges to be erased.
  if (!keepTrace) eraseSolid(program, section, pictureView);
  if (!section.faces.empty()) releaseList(section.faces.front().ring);
  releaseList(section.vertices);
  releaseList(section.edges);
}

void defaultCutPlane(Program& program, double d) {
  Solid& section = program.slots.section;
  releaseSolid(section);
  if (program.settings.cutUpright) {
    section.faces.push_back(Face{0, 0, 1, d, {}});
  } else {
    section.faces.push_back(Face{0, 0.939693, 0.34202, d, {}});
  }
  rebuildAndDrawSection(program);
}

bool stepCut(Program& program, bool keepTrace, int direction) {
  SolidSlots& slots = program.slots;
  Face& plane = slots.section.faces.front();
  // Judged from the plane alone: its ring names edges of the solid, not points of it.
  const bool facing = isFrontFace(planeOnly(plane), Solid{}, program.view);
  const bool outwards = facing == (direction == 1);
  // Without a section only steps back towards the centre pass, so the plane can return to the
  // solid.
  if (!cutExists(slots.section) && outwards) return false;
  if (!keepTrace) eraseSolid(program, slots.section, pictureView);
  // Facing the viewer, d = 0.05 with direction -1 gives -0.10; orientPlane then flips the plane to
  // d = 0.10, so facing is judged anew each step.
  plane.d += direction * (facing ? 0.5 : -0.5) * shiftStepUnit;
  orientPlane(plane);
  return recomputeSection(program);
}

bool rebuildAndDrawSection(Program& program) {
  if (!recomputeSection(program)) return false;
  drawSolid(program, program.slots.section, pictureView);
  return true;
}

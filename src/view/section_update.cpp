/*
 * Computes the section in its slot and, only if that succeeds, projects its corners and classifies
 * its sides, so that the caller can draw it at once.
 */
#include "view/section_update.h"

#include "geometry/cut.h"
#include "geometry/section.h"
#include "gks/gks.h"
#include "program/transformations.h"
#include "view/visibility.h"

namespace {

// Leaves the picture transformation selected for the caller.
void prepareForPicture(Program& program) {
  gselnormtran(pictureView);
  classifySectionSides(program.slots.section, program.slots.workSolid, program.view,
                       program.pick.snapTolerance);
}

}  // namespace

bool recomputeSection(Program& program) {
  SolidSlots& slots = program.slots;
  const bool exists = computeSection(slots.section, slots.workSolid, program.pick.snapTolerance);
  if (exists) prepareForPicture(program);
  return exists;
}

CutResult cutThroughPickedPoints(Program& program, std::vector<Vertex>& pickedPoints) {
  SolidSlots& slots = program.slots;
  const CutResult result =
      cutFromPickedPoints(pickedPoints, slots.section, slots.workSolid, program.pick.snapTolerance);
  // With another result neither the current transformation nor the kinds of the sides are touched
  // here.
  if (result == CutResult::built) prepareForPicture(program);
  return result;
}

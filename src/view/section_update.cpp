#include "view/section_update.h"

#include "geometry/cut.h"
#include "geometry/section.h"
#include "gks/gks.h"
#include "view/visibility.h"

namespace {

void prepareForPicture(Program& program) {
  gselnormtran(1);
  classifySectionSides(program.slots.section, program.slots.workSolid, program.view,
                       program.pick.snapTolerance);
}

}  // namespace

int recomputeSection(Program& program) {
  SolidSlots& slots = program.slots;
  const int result = computeSection(slots.section, slots.workSolid, program.pick.snapTolerance);
  if (result == 0) prepareForPicture(program);
  return result;
}

int cutThroughPickedPoints(Program& program, std::vector<Vertex>& pickedPoints) {
  SolidSlots& slots = program.slots;
  const int result =
      cutFromPickedPoints(pickedPoints, slots.section, slots.workSolid, program.pick.snapTolerance);
  if (result == 0) prepareForPicture(program);
  return result;
}

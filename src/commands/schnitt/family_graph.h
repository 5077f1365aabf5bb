// Schnitt > Schar's graph: the family in the left view, the section's area over the
// family's parameter in the right view, where a member can be chosen as the cut and the
// samples written as a table.
#pragma once

#include <vector>

#include "geometry/area_function.h"
#include "model/solid.h"

struct Program;

// The parameter of a plane of the family: its signed distance from the start plane along
// the start's normal (shift), or its angle in degrees, 0 up to a half turn (turn).
double memberParameter(const PlaneFamily& family, const Face& plane);

// Shows the graph of the family with its drawn planes. True when the user chose one of
// them: it is then the section's cutting plane, without corners yet, as a member chosen
// in the family leaves it. False after Esc, the section then without a plane.
bool chooseOnAreaGraph(Program& program, const PlaneFamily& family,
                       const std::vector<Face>& planes);

// The section of the current cutting plane on the work solid, computed and made ready
// for drawing (projected, sides classified) in the picture area.
#pragma once

#include <vector>

#include "geometry/cut.h"
#include "program/program.h"

// Recomputes the section slot from its cutting plane; true when a section exists, ready to
// be drawn; false when none does (the slot keeps the plane only).
bool recomputeSection(Program& program);

// The cut through the three picked points (as cutFromPickedPoints), made ready for the
// picture when it is built.
CutResult cutThroughPickedPoints(Program& program, std::vector<Vertex>& pickedPoints);

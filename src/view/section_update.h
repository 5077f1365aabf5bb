// The section of the current cutting plane on the work solid, computed and made ready
// for drawing (projected, sides classified) in the picture area.
#pragma once

#include <vector>

#include "program/program.h"

// Recomputes the section slot from its cutting plane; true when a section exists, ready to
// be drawn; false when none does (the slot keeps the plane only).
bool recomputeSection(Program& program);

// The cut through the three picked points (results as cutFromPickedPoints: 0 built,
// 1 on one line, 2 too close, 3 no section; the points released on 0 and 3).
int cutThroughPickedPoints(Program& program, std::vector<Vertex>& pickedPoints);

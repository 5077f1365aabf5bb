// A cut from three picked points.
#pragma once

#include <vector>

#include "model/solid.h"

// Sets the section's cutting plane through the first three picked points (the order
// chosen) and computes the section on the solid. 0 = the section is built; 1 = the
// points lie on one line; 2 = they lie too close together; 3 = the plane does not cut
// the solid (the section keeps the plane only). On 0 and 3
// the picked points have been released; on 1 and 2 they are left to the caller.
// Precondition: at least three picked points.
int cutFromPickedPoints(std::vector<Vertex>& pickedPoints, Solid& section, const Solid& solid,
                        double tolerance);

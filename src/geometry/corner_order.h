// Ordering the corners of a section polygon around the polygon.
#pragma once

#include "geometry/plane.h"
#include "model/solid.h"

// A value in [0, 8) that grows counter-clockwise with the angle of p, 2 per right angle.
double pseudoAngle(Vec2 p);

// Puts the section's corners 2, 3, ... in counter-clockwise order around the polygon as
// seen in the coordinate plane most nearly parallel to the cutting plane; the first corner
// stays first and each corner keeps its ring entry. Overwrites sx and sy of the corners.
void orderSectionCorners(Solid& section);

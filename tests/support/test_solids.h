// Points and convex solids for the tests. A solid is built from its corners alone: faces
// are the planes through three corners with every corner on the inner side, rings in
// cyclic order, counter-clockwise from outside, as a prepared solid has them.
#pragma once

#include <vector>

#include "model/solid.h"

// A vertex with only its model coordinates set.
Vertex point(double x, double y, double z);

Solid convexSolid(const std::vector<Vertex>& corners);

Solid cube();          // corners (+-1, +-1, +-1)
Solid prism();         // triangle (1, 0), (-1/2, +-sqrt(3)/2) from z = -1 to 1
Solid pyramid();       // square base (+-1, +-1, -1), apex (0, 0, 3)
Solid dodecahedron();  // corners of the cube and of the three golden rectangles
// A regular prism of n sides (n + 2 faces) round the z axis, corners at radius 1, from
// z = -1 to 1; made directly, so that large ones are quick to build.
Solid regularPrism(int n);

// The solid turned about the x axis, then about the y axis (angles in radians).
Solid turned(Solid solid, double aboutX, double aboutY);

// The corners of a face in cyclic ring order.
std::vector<Vertex> faceCorners(const Solid& solid, const Face& face);

// Turns of a solid about axes through the origin.
#pragma once

#include <array>

#include "model/solid.h"

// A 3x3 matrix, row by row.
using Rotation = std::array<double, 9>;

// The turns about the screen axes whose angle has sine s and cosine c.
Rotation rotationAboutX(double s, double c);
Rotation rotationAboutY(double s, double c);
Rotation rotationAboutZ(double s, double c);

// Maps every vertex and every face normal through m; the planes' d stay, so each plane
// turns about the origin with the solid.
void rotateSolid(Solid& solid, const Rotation& m);

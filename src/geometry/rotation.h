// Turns of a solid about axes through the origin.
#pragma once

#include <array>
#include <optional>

#include "model/solid.h"

// A 3x3 matrix, row by row.
using Rotation = std::array<double, 9>;

// The turns about the screen axes whose angle has sine s and cosine c.
Rotation rotationAboutX(double s, double c);
Rotation rotationAboutY(double s, double c);
Rotation rotationAboutZ(double s, double c);

// The turn about the direction from `from` to `to` whose angle has sine s and cosine c,
// counter-clockwise seen from `to` towards `from`; none when the two points coincide.
std::optional<Rotation> rotationAboutAxis(const Vertex& from, const Vertex& to, double s, double c);

// Maps every vertex and every face normal through m; the planes' d stay, so each plane
// turns about the origin with the solid.
void rotateSolid(Solid& solid, const Rotation& m);

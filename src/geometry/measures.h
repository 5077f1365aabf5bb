// The measures of Schnitt > Form: volume and surface of a solid, area of a section, in the
// units the program shows (model units scaled by fixed factors).
#pragma once

#include "model/solid.h"

// Model areas and volumes times these give the numbers shown.
inline constexpr double areaScale = 3.9024390243902443;
inline constexpr double volumeScale = 7.710843373493975;

// Half of sqrt(|B - A|^2 |C - A|^2 - ((B - A).(C - A))^2); 0 when that is not positive.
double triangleArea(const Vertex& a, const Vertex& b, const Vertex& c);

// The area of a convex face: a fan of triangles from the first end of its first ring edge
// over every ring edge not at that corner (so the ring's order does not matter).
double faceArea(const Face& face, const Solid& solid);

struct SolidMeasures {
  double volume = 0;       // scaled by volumeScale
  double surfaceArea = 0;  // scaled by areaScale
};

// Volume and surface of the solid from its faces' areas and planes (a pyramid over each
// face from the origin, the signed d as its height, so any origin will do). An empty
// solid measures 0.
SolidMeasures measureVolume(const Solid& solid);

// The scaled area of the section polygon from its sides; 0 without a section.
double measureSectionArea(const Solid& section);

// Planes and the tolerance tests of the geometry: every test takes the system's snap
// tolerance and applies its own fixed multiple of it.
#pragma once

#include "model/solid.h"

struct Vec2 {
  double x = 0;
  double y = 0;
};

// The picture position of a vertex (in stereo, of its first image).
inline Vec2 pictureOf(const Vertex& v) {
  return {v.sx, v.sy};
}

double distance(Vec2 p, Vec2 q);

// Divides a, b, c and d by the length of (a, b, c); false (plane unchanged) when it is 0.
bool normalizePlane(Face& plane);

// Makes d non-negative by negating all four coefficients; true when it did.
bool orientPlane(Face& plane);

// Sets the section's cutting plane to the plane through three points, its normal
// pointing away from the origin. With allocate (or when the section has no face yet)
// the section first gets a new cutting plane with an empty ring as its only face.
void planeFromPoints(const Vertex& p1, const Vertex& p2, const Vertex& p3, bool allocate,
                     Solid& section);

// Closer than 0.2 * tolerance.
bool pointsEqual(const Vertex& p, const Vertex& q, double tolerance);

// Sign of the cross product u x v: 0 inside the band of 0.5 * tolerance, else 1 or -1.
int sideOf(Vec2 u, Vec2 v, double tolerance);

// Whether P lies within t of the plane (t as given, not scaled).
bool pointInPlane(const Vertex& p, const Face& plane, double t);

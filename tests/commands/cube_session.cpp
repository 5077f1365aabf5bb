/*
 * Sets up the cube's work file for a session and supplies script text and geometry for its tests.
 */
#include "cube_session.h"

#include <cmath>

#include "test_solids.h"

CubeSession::CubeSession(const std::optional<Face>& cut) {
  writeWork("cube.p", cube(), cut);
}

// Only the normal is scaled, so d is the distance from the origin: (0, 0, 2, 1) gives the plane z
// = 1. The normal must not be zero.
Face planeThrough(double a, double b, double c, double d) {
  const double n = std::sqrt(a * a + b * b + c * c);
  return Face{a / n, b / n, c / n, d, {}};
}

std::string saveAs(bool mouse, const std::string& name, bool withCut) {
  if (mouse) return speichern(mouse, name, withCut) + "click 3 0 0\n";
  return "key k\n" + speichern(mouse, name, withCut) + "key Right\n";
}

// Needs at least one vertex, as the sums are divided by their number.
Vertex centroidOf(const Solid& solid) {
  Vertex sum;
  for (const Vertex& v : solid.vertices) {
    sum.x += v.x;
    sum.y += v.y;
    sum.z += v.z;
  }
  const double n = static_cast<double>(solid.vertices.size());
  return point(sum.x / n, sum.y / n, sum.z / n);
}

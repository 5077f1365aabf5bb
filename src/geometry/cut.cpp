/*
 * Tests three picked points for bunching and collinearity before they define a plane, so a
 * rejected pick leaves both the points and the section untouched; after that the plane is set, the
 * points are dropped and the section is computed.
 */
#include "geometry/cut.h"

#include <cassert>
#include <cmath>

#include "geometry/plane.h"
#include "geometry/section.h"

namespace {

double distance(const Vertex& p, const Vertex& q) {
  return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z);
}

// Whether (P1 - P2) x (P1 - P3) vanishes in all three components, each judged with the
// band of sideOf.
bool onOneLine(const Vertex& p1, const Vertex& p2, const Vertex& p3, double tolerance) {
  const double ux = p1.x - p2.x, uy = p1.y - p2.y, uz = p1.z - p2.z;
  const double vx = p1.x - p3.x, vy = p1.y - p3.y, vz = p1.z - p3.z;
  return sideOf({uy, uz}, {vy, vz}, tolerance) == 0 && sideOf({ux, uz}, {vx, vz}, tolerance) == 0 &&
         sideOf({ux, uy}, {vx, vy}, tolerance) == 0;
}

}  // namespace

CutResult cutFromPickedPoints(std::vector<Vertex>& pickedPoints, Solid& section, const Solid& solid,
                              double tolerance) {
  assert(pickedPoints.size() >= 3);
  const Vertex p1 = pickedPoints[0], p2 = pickedPoints[1], p3 = pickedPoints[2];
  const double near = 2 * tolerance;
  // Both distances start at the first point, so with a tolerance of 0.01 the other two must each
  // lie within 0.02 of it. When just two points coincide, the cross product is zero, which is left
  // to the next test.
  if (distance(p1, p2) <= near && distance(p1, p3) <= near) return CutResult::tooClose;
  if (onOneLine(p1, p2, p3, tolerance)) return CutResult::onOneLine;
  planeFromPoints(p1, p2, p3, true, section);
  pickedPoints.clear();
  return computeSection(section, solid, tolerance) ? CutResult::built : CutResult::noSection;
}

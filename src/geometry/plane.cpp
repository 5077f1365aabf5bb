/*
 * Keeps planes in the form a*x + b*y + c*z = d and supplies the distance and side tests built on
 * it. A plane through points is normalized before d is computed and oriented last, since the sign
 * of d decides the orientation.
 */
#include "geometry/plane.h"

#include <cmath>

#include "model/vec3.h"

double distance(Vec2 p, Vec2 q) {
  return std::hypot(p.x - q.x, p.y - q.y);
}

bool normalizePlane(Face& plane) {
  const double length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  if (length == 0) return false;
  plane.a /= length;
  plane.b /= length;
  plane.c /= length;
  plane.d /= length;
  return true;
}

bool orientPlane(Face& plane) {
  if (plane.d >= 0) return false;
  plane.a = -plane.a;
  plane.b = -plane.b;
  plane.c = -plane.c;
  plane.d = -plane.d;
  return true;
}

void planeFromPoints(const Vertex& p1, const Vertex& p2, const Vertex& p3, bool allocate,
                     Solid& section) {
  if (allocate || section.faces.empty()) section.faces.assign(1, Face{});
  Face& plane = section.faces.front();
  const Vec3 first = positionOfVertex(p1);
  const Vec3 normal = cross(positionOfVertex(p2) - first, positionOfVertex(p3) - first);
  plane.a = normal.x;
  plane.b = normal.y;
  plane.c = normal.z;
  // Cleared so that normalizing does not scale an old d; the real one needs the unit normal.
  // Points in one line give a zero normal, and all four coefficients end as 0.
  plane.d = 0;
  normalizePlane(plane);
  plane.d = plane.a * p1.x + plane.b * p1.y + plane.c * p1.z;
  orientPlane(plane);
}

bool pointsEqual(const Vertex& p, const Vertex& q, double tolerance) {
  const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < 0.2 * tolerance;
}

int sideOf(Vec2 u, Vec2 v, double tolerance) {
  const double cross = u.x * v.y - u.y * v.x;
  if (std::abs(cross) < 0.5 * tolerance) return 0;
  return cross >= 0 ? 1 : -1;
}

bool pointInPlane(const Vertex& p, const Face& plane, double t) {
  // A signed distance only if the normal has length 1.
  const double r = plane.a * p.x + plane.b * p.y + plane.c * p.z - plane.d;
  return -t < r && r < t;
}

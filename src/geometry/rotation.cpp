/*
 * Builds turns as matrices from a sine and cosine the caller supplies, and applies them to a
 * solid's vertices and face normals alike, which keeps the two consistent.
 */
#include "geometry/rotation.h"

#include <cmath>

namespace {

void rotate(const Rotation& m, double& x, double& y, double& z) {
  const double u = m[0] * x + m[1] * y + m[2] * z;
  const double v = m[3] * x + m[4] * y + m[5] * z;
  const double w = m[6] * x + m[7] * y + m[8] * z;
  x = u;
  y = v;
  z = w;
}

}  // namespace

// These three turn clockwise seen from the positive end of the axis, against rotationAboutAxis: s
// = 1, c = 0 takes (0, 1, 0) to (0, 0, -1).
Rotation rotationAboutX(double s, double c) {
  return {1, 0, 0, 0, c, s, 0, -s, c};
}

Rotation rotationAboutY(double s, double c) {
  return {c, 0, -s, 0, 1, 0, s, 0, c};
}

Rotation rotationAboutZ(double s, double c) {
  return {c, s, 0, -s, c, 0, 0, 0, 1};
}

std::optional<Rotation> rotationAboutAxis(const Vertex& from, const Vertex& to, double s,
                                          double c) {
  const double vx = to.x - from.x, vy = to.y - from.y, vz = to.z - from.z;
  const double g = std::sqrt(vx * vx + vy * vy + vz * vz);
  if (g == 0) return std::nullopt;
  // Dividing by g squared here and by g below lets the axis have any non-zero length.
  const double k = (1 - c) / (g * g);
  return Rotation{c + vx * vx * k,          vx * vy * k - s * vz / g, vx * vz * k + s * vy / g,
                  vx * vy * k + s * vz / g, c + vy * vy * k,          vy * vz * k - s * vx / g,
                  vx * vz * k - s * vy / g, vy * vz * k + s * vx / g, c + vz * vz * k};
}

void rotateSolid(Solid& solid, const Rotation& m) {
  for (Vertex& vertex : solid.vertices) rotate(m, vertex.x, vertex.y, vertex.z);
  for (Face& face : solid.faces) rotate(m, face.a, face.b, face.c);
}

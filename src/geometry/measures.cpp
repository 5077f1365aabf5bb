/*
 * Measures flat polygons as fans of triangles around one corner and sums them up. Sums run in
 * model units and are scaled once at the end; faceArea returns the unscaled value, because
 * measureVolume still needs it for the pyramids.
 */
#include "geometry/measures.h"

#include <cmath>
#include <cstddef>

namespace {

// The triangle from p0 over the edge, 0 when the edge has p0 as an end.
double fanTriangle(const Solid& solid, int p0, const Edge& edge) {
  // In a square 0, 1, 2, 3 with p0 = 0, the sides 0-1 and 3-0 add nothing, and 1-2 and 2-3 add
  // half the area each.
  if (edge.v1 == p0 || edge.v2 == p0) return 0;
  return triangleArea(solid.vertices[static_cast<std::size_t>(p0)],
                      solid.vertices[static_cast<std::size_t>(edge.v1)],
                      solid.vertices[static_cast<std::size_t>(edge.v2)]);
}

}  // namespace

double triangleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double uu = ux * ux + uy * uy + uz * uz;
  const double vv = vx * vx + vy * vy + vz * vz;
  const double uv = ux * vx + uy * vy + uz * vz;
  // Legs 3 and 4 at a right angle give 9 * 16 - 0 = 144, so the area is 6. For corners nearly on
  // one line, rounding can push this below 0, where sqrt would give NaN.
  const double square = uu * vv - uv * uv;
  return square > 0 ? std::sqrt(square) / 2 : 0;
}

double faceArea(const Face& face, const Solid& solid) {
  if (face.ring.empty()) return 0;
  const int p0 = solid.edges[static_cast<std::size_t>(face.ring.front())].v1;
  double area = 0;
  for (const EdgeRef e : face.ring)
    area += fanTriangle(solid, p0, solid.edges[static_cast<std::size_t>(e)]);
  return area;
}

SolidMeasures measureVolume(const Solid& solid) {
  SolidMeasures measures;
  double volume = 0;
  for (const Face& face : solid.faces) {
    const double area = faceArea(face, solid);
    measures.surfaceArea += area;
    // The sign of d matters: a face with negative d takes its pyramid away again.
    volume += area * face.d / 3;
  }
  measures.surfaceArea *= areaScale;
  measures.volume = volume * volumeScale;
  return measures;
}

double measureSectionArea(const Solid& section) {
  if (section.edges.empty()) return 0;
  const int p0 = section.edges.front().v1;
  double area = 0;
  for (const Edge& side : section.edges) area += fanTriangle(section, p0, side);
  return area * areaScale;
}

// What the tests of the cut commands need to know about a solid and a section as seen:
// the face most towards the eye, the section of a plane, a side of it that is seen.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "geometry/plane.h"
#include "geometry/section.h"
#include "test_solids.h"

// The point a fraction t of the way from p to q.
inline Vertex mix(const Vertex& p, const Vertex& q, double t) {
  return point(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
}

// The face of the solid turned most towards the eye.
inline const Face& frontFace(const Solid& solid) {
  const Face* best = &solid.faces.front();
  for (const Face& face : solid.faces) {
    if (face.c > best->c) best = &face;
  }
  return *best;
}

// The section of the plane on the solid.
inline Solid sectionOf(const Solid& solid, const Face& plane) {
  Solid section;
  section.faces.push_back(plane);
  EXPECT_TRUE(computeSection(section, solid, 0.05));
  return section;
}

inline double distanceToLine(const Vertex& m, const Vertex& p, const Vertex& q) {
  const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
  const double wx = m.x - p.x, wy = m.y - p.y, wz = m.z - p.z;
  const double cx = uy * wz - uz * wy, cy = uz * wx - ux * wz, cz = ux * wy - uy * wx;
  return std::hypot(cx, cy, cz) / std::hypot(ux, uy, uz);
}

// The first side of the section lying in a face of the solid seen from the front (in
// parallel projection), as its two corners; with awayFrom, the first such side whose
// middle lies at least 0.8 from that line.
inline std::pair<Vertex, Vertex> visibleSide(
    const Solid& section, const Solid& solid,
    std::optional<std::pair<Vertex, Vertex>> awayFrom = std::nullopt) {
  for (const Edge& side : section.edges) {
    const Vertex& p = section.vertices[static_cast<std::size_t>(side.v1)];
    const Vertex& q = section.vertices[static_cast<std::size_t>(side.v2)];
    const Vertex m = mix(p, q, 0.5);
    if (awayFrom && distanceToLine(m, awayFrom->first, awayFrom->second) < 0.8) continue;
    for (const Face& face : solid.faces) {
      if (face.c > 0.2 && pointInPlane(m, face, 1e-9)) return {p, q};
    }
  }
  ADD_FAILURE() << "no side of the section is seen";
  return {};
}

// Checks of the invariants of a solid: its faces as preparation leaves them, and V - E + F.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/solid.h"

// The corner shared by two edges, or -1.
inline int sharedCorner(const Edge& p, const Edge& q) {
  if (p.v1 == q.v1 || p.v1 == q.v2) return p.v1;
  if (p.v2 == q.v1 || p.v2 == q.v2) return p.v2;
  return -1;
}

// The corner sequence of a cyclic ring: for each entry the corner it shares with the next.
inline std::vector<int> ringCorners(const Solid& solid, const Face& face) {
  std::vector<int> corners;
  for (std::size_t i = 0; i < face.ring.size(); ++i) {
    const Edge& here = solid.edges[face.ring[i]];
    const Edge& next = solid.edges[face.ring[(i + 1) % face.ring.size()]];
    corners.push_back(sharedCorner(here, next));
  }
  return corners;
}

// Every face: unit normal, d >= 0, every corner of the solid on the inner side or on the
// plane, its ring's corners on the plane, distinct, in counter-clockwise order seen from
// outside.
inline void expectPreparedFaces(const Solid& solid, double tolerance) {
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    SCOPED_TRACE("face " + std::to_string(f + 1));
    const Face& face = solid.faces[f];
    EXPECT_NEAR(std::hypot(face.a, face.b, face.c), 1.0, 1e-12);
    EXPECT_GE(face.d, 0.0);
    double outside = -1;  // how far the farthest corner lies outside the plane
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < solid.vertices.size(); ++i) {
      const Vertex& v = solid.vertices[i];
      const double off = face.a * v.x + face.b * v.y + face.c * v.z - face.d;
      if (i == 0 || off > outside) {
        outside = off;
        farthest = i;
      }
    }
    EXPECT_LT(outside, tolerance) << "corner " << farthest + 1 << " lies outside";
    const std::vector<int> corners = ringCorners(solid, face);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(std::set<int>(corners.begin(), corners.end()).size(), corners.size());
    double nx = 0, ny = 0, nz = 0;  // Newell's normal of the corner polygon
    for (std::size_t i = 0; i < corners.size(); ++i) {
      ASSERT_GE(corners[i], 0) << "ring entries " << i + 1 << " and next share no corner";
      const Vertex& p = solid.vertices[corners[i]];
      const Vertex& q = solid.vertices[corners[(i + 1) % corners.size()]];
      EXPECT_NEAR(face.a * p.x + face.b * p.y + face.c * p.z, face.d, tolerance);
      nx += (p.y - q.y) * (p.z + q.z);
      ny += (p.z - q.z) * (p.x + q.x);
      nz += (p.x - q.x) * (p.y + q.y);
    }
    EXPECT_GT(nx * face.a + ny * face.b + nz * face.c, 0.0) << "ring is clockwise";
  }
}

inline int eulerCharacteristic(const Solid& solid) {
  return static_cast<int>(solid.vertices.size()) - static_cast<int>(solid.edges.size()) +
         static_cast<int>(solid.faces.size());
}

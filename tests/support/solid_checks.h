// Checks of the invariants of a solid: closed (every edge on two faces, V - E + F = 2, no
// doubled corner), its faces flat, convex and counter-clockwise seen from outside with every
// corner on their inner side, and its faces as preparation leaves them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "geometry/face_cycle.h"
#include "model/solid.h"
#include "model/vec3.h"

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

// The corners of a face in the order of the walk along its ring, whatever order the ring
// lists its edges in; a failure when the ring is not one closed path. (The geometry's
// walk: only tests that link the geometry may call it.)
inline std::vector<Vertex> cornersOf(const Solid& solid, const Face& face) {
  FaceCycle cycle;
  EXPECT_TRUE(faceCycle(solid, face, cycle));
  std::vector<Vertex> corners;
  for (const int v : cycle.corners) corners.push_back(solid.vertices[static_cast<std::size_t>(v)]);
  return corners;
}

inline int eulerCharacteristic(const Solid& solid) {
  return static_cast<int>(solid.vertices.size()) - static_cast<int>(solid.edges.size()) +
         static_cast<int>(solid.faces.size());
}

// Every edge on two faces, V - E + F = 2, and no two vertices at one point.
inline void expectClosed(const Solid& solid) {
  std::vector<int> uses(solid.edges.size(), 0);
  for (const Face& face : solid.faces) {
    for (const EdgeRef e : face.ring) ++uses[static_cast<std::size_t>(e)];
  }
  EXPECT_TRUE(std::ranges::all_of(uses, [](int n) { return n == 2; }));
  EXPECT_EQ(eulerCharacteristic(solid), 2);
  for (std::size_t p = 0; p < solid.vertices.size(); ++p) {
    for (std::size_t q = p + 1; q < solid.vertices.size(); ++q) {
      const double apart =
          length(positionOfVertex(solid.vertices[p]) - positionOfVertex(solid.vertices[q]));
      if (apart < 1e-9) ADD_FAILURE() << "doubled corner " << p << ", " << q;
    }
  }
}

// Every corner on the face's plane within the tolerance.
inline void expectOnPlane(const std::vector<Vertex>& corners, const Face& face, double tolerance) {
  for (const Vertex& p : corners) {
    EXPECT_NEAR(face.a * p.x + face.b * p.y + face.c * p.z, face.d, tolerance);
  }
}

// Newell's normal of the corner polygon along the face's normal: the corners turn
// counter-clockwise seen from outside.
inline void expectCounterClockwise(const std::vector<Vertex>& corners, const Face& face) {
  double nx = 0, ny = 0, nz = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vertex& p = corners[i];
    const Vertex& q = corners[(i + 1) % corners.size()];
    nx += (p.y - q.y) * (p.z + q.z);
    ny += (p.z - q.z) * (p.x + q.x);
    nz += (p.x - q.x) * (p.y + q.y);
  }
  EXPECT_GT(nx * face.a + ny * face.b + nz * face.c, 0.0) << "ring turns clockwise";
}

// No corner of the solid farther outside the face's plane than the tolerance.
inline void expectOnInnerSide(const Solid& solid, const Face& face, double tolerance) {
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
}

// Flat and convex within slack (no corner farther off the plane, or inside the line between
// its neighbours), counter-clockwise seen from outside, every corner of the solid on its
// inner side; the corners as the geometry's walk along the ring finds them.
inline void expectSoundFace(const Solid& solid, const Face& face, double slack) {
  const Vec3 n{face.a, face.b, face.c};
  const std::vector<Vertex> corners = cornersOf(solid, face);
  expectOnPlane(corners, face, slack);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 p = positionOfVertex(corners[i]);
    const Vec3 q = positionOfVertex(corners[(i + 1) % corners.size()]);
    const Vec3 r = positionOfVertex(corners[(i + 2) % corners.size()]);
    EXPECT_GT(dot(cross(q - p, r - p), n) / length(r - p), -slack)
        << "not convex at corner " << i + 1;
  }
  expectCounterClockwise(corners, face);
  expectOnInnerSide(solid, face, slack);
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
    expectOnInnerSide(solid, face, tolerance);
    const std::vector<int> ring = ringCorners(solid, face);
    ASSERT_GE(ring.size(), 3u);
    EXPECT_EQ(std::set<int>(ring.begin(), ring.end()).size(), ring.size());
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      ASSERT_GE(ring[i], 0) << "ring entries " << i + 1 << " and next share no corner";
      corners.push_back(solid.vertices[static_cast<std::size_t>(ring[i])]);
    }
    expectOnPlane(corners, face, tolerance);
    expectCounterClockwise(corners, face);
  }
}

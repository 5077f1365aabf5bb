// The faces the sides of a section lie in, against the faces themselves (the polygons, not
// their planes).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "geometry/section.h"
#include "model/vec3.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;
// Points closer than this are one corner of a section (pointsEqual).
constexpr double samePoint = 0.2 * tolerance;

double segmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const double t = std::clamp(dot(p - a, ab) / dot(ab, ab), 0.0, 1.0);
  return length(p - (a + t * ab));
}

// The distance from p to the convex face polygon.
double faceDistance(Vec3 p, const Solid& solid, const Face& face) {
  const Vec3 n{face.a, face.b, face.c};
  const std::vector<Vertex> corners = faceCorners(solid, face);
  const double off = dot(n, p) - face.d;
  const Vec3 q = p - off * n;
  bool inside = true;
  double edge = 1e9;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec3 a = positionOfVertex(corners[i]);
    const Vec3 b = positionOfVertex(corners[(i + 1) % corners.size()]);
    if (dot(cross(b - a, q - a), n) < 0) inside = false;
    edge = std::min(edge, segmentDistance(p, a, b));
  }
  return inside ? std::abs(off) : edge;
}

// The faces that hold both ends of the side within the distance, in face-list order.
std::vector<int> facesHolding(const Solid& section, const Edge& side, const Solid& solid,
                              double within) {
  const Vec3 p = positionOfVertex(section.vertices[static_cast<std::size_t>(side.v1)]);
  const Vec3 q = positionOfVertex(section.vertices[static_cast<std::size_t>(side.v2)]);
  std::vector<int> faces;
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const Face& face = solid.faces[f];
    if (faceDistance(p, solid, face) < within && faceDistance(q, solid, face) < within) {
      faces.push_back(static_cast<int>(f));
    }
  }
  return faces;
}

std::vector<int> listed(const SideFaces& faces) {
  std::vector<int> list;
  for (const int f : {faces.first, faces.second}) {
    if (f >= 0) list.push_back(f);
  }
  return list;
}

struct PlaneRow {
  std::string name;
  const Solid& solid;
  Vec3 normal;
  double d;
};

// Every side of the plane's section lies in every face that holds both its ends exactly,
// and in none that does not hold them as closely as the section takes two points for one.
// (A side can lie in no face where the section misses a corner on an edge that it takes for
// parallel to the plane.)
void checkSides(const PlaneRow& row) {
  SCOPED_TRACE(row.name);
  const double norm = length(row.normal);
  const double sign = row.d < 0 ? -1 : 1;
  const Vec3 n = (sign / norm) * row.normal;
  Solid section;
  section.faces.push_back(Face{n.x, n.y, n.z, sign * row.d / norm, {}});
  if (!computeSection(section, row.solid, tolerance)) return;
  const std::vector<SideFaces> faces = facesOfSides(section, row.solid, tolerance);
  ASSERT_EQ(faces.size(), section.edges.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    SCOPED_TRACE("side " + std::to_string(i));
    const std::vector<int> found = listed(faces[i]);
    const Edge& side = section.edges[i];
    EXPECT_TRUE(std::ranges::includes(found, facesHolding(section, side, row.solid, 1e-9)));
    EXPECT_TRUE(std::ranges::includes(facesHolding(section, side, row.solid, samePoint), found));
  }
}

}  // namespace

// A corner cut whose third corner lies 0.02 from the face across (inside the tolerance of
// its plane), planes through corners, along edges and on faces, and random planes through
// the solids.
TEST(SectionSides, LieInTheFacesThatHoldThem) {
  const Solid cube = ::cube(), prism = ::prism(), pyramid = ::pyramid();
  const Solid dodecahedron = ::dodecahedron(), many = regularPrism(40);
  std::vector<PlaneRow> rows = {
      // Through (1 - 0.48, 1, 1), (1, 1 - 0.72, 1) and (1, 1, 1 - 0.02).
      {"cube: corner cut near the face across",
       cube,
       {1 / 0.48, 1 / 0.72, 1 / 0.02},
       1 / 0.48 + 1 / 0.72 + 1 / 0.02},
      {"cube: hexagon", cube, {1, 1, 1}, 0},
      {"cube: through three corners", cube, {1, 1, 1}, 1},
      {"cube: rectangle along two opposite edges", cube, {1, -1, 0}, 0},
      {"cube: on a face", cube, {0, 0, 1}, 1},
      {"prism: through a side edge", prism, {0, 1, 0}, 0},
      {"pyramid: through the apex and two base corners", pyramid, {1, -1, 0}, 0},
      {"dodecahedron: along two edges", dodecahedron, {0, 0, 1}, 0},
      {"prism of 40 sides: oblique", many, {1, 2, 3}, 0.5},
  };
  std::mt19937 random(19);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (const auto& [name, solid] :
       {std::pair{"cube", &cube}, std::pair{"prism", &prism}, std::pair{"pyramid", &pyramid},
        std::pair{"dodecahedron", &dodecahedron}, std::pair{"prism of 40 sides", &many}}) {
    for (int i = 0; i < 60; ++i) {
      rows.push_back({std::string(name) + ": random plane " + std::to_string(i),
                      *solid,
                      {unit(random), unit(random), unit(random)},
                      0.8 * unit(random)});
    }
  }
  for (const PlaneRow& row : rows) checkSides(row);
}

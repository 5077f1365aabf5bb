// Section polygons against an independent computation: every face polygon clipped by
// the plane, the crossing points collected, and their convex polygon's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "geometry/section.h"
#include "model/fig_file.h"
#include "test_solids.h"

namespace {

// The snapping distance follows from this value, 0.2 * 0.05 = 0.01. The corner test below places
// planes 0.008 and 0.012 from a corner, which lie on either side of that distance only while
// tolerance is above 0.04 and at most 0.06.
constexpr double tolerance = 0.05;
// Corners of the sample solids are given to six decimals, so their faces are flat only
// to about 1e-6.
constexpr double eps = 1e-5;

struct V3 {
  double x, y, z;
};
V3 operator-(V3 p, V3 q) {
  return {p.x - q.x, p.y - q.y, p.z - q.z};
}
V3 operator+(V3 p, V3 q) {
  return {p.x + q.x, p.y + q.y, p.z + q.z};
}
V3 operator*(double k, V3 p) {
  return {k * p.x, k * p.y, k * p.z};
}
V3 cross(V3 p, V3 q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
double dot(V3 p, V3 q) {
  return p.x * q.x + p.y * q.y + p.z * q.z;
}
double length(V3 p) {
  return std::sqrt(dot(p, p));
}
V3 at(const Vertex& v) {
  return {v.x, v.y, v.z};
}

// Area of a polygon in the plane with unit normal n, corners in order.
double polygonArea(const std::vector<V3>& corners, V3 n) {
  // Half the sum of the cross products of successive corners is the polygon's area as a vector,
  // wherever the origin lies. For the square (1,1), (-1,1), (-1,-1), (1,-1) in z = 0 each product
  // has z = 2, so the sum is 8 and the area 4.
  V3 sum{0, 0, 0};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    sum = sum + cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  // The absolute value makes either direction of travel give the same area. No corners, one or two
  // give 0, because p x p = 0 and p x q + q x p = 0.
  return std::abs(dot(sum, n)) / 2;
}

// The points where the plane meets the faces' polygons.
std::vector<V3> clipFaces(const Solid& solid, V3 n, double d) {
  std::vector<V3> points;
  // Neighbouring faces share edges and corners, so the same point comes up repeatedly. A crossing
  // computed from the other end of its edge may differ in the last digits, hence a small distance
  // instead of equality.
  auto add = [&](V3 p) {
    for (V3 q : points)
      if (length(p - q) < 1e-7) return;
    points.push_back(p);
  };
  for (const Face& face : solid.faces) {
    const std::vector<Vertex> polygon = faceCorners(solid, face);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const V3 p = at(polygon[i]), q = at(polygon[(i + 1) % polygon.size()]);
      // These are signed distances only because n has unit length; that also makes eps a length.
      const double dp = dot(n, p) - d, dq = dot(n, q) - d;
      // A corner on the plane is added as it stands. When q alone is on the plane nothing is added
      // here, since q becomes p in the next step.
      if (std::abs(dp) < eps) {
        add(p);
      } else if (std::abs(dq) >= eps && (dp < 0) != (dq < 0)) {
        // Both distances are at least eps in size and opposite in sign, so the divisor cannot be
        // 0. For the plane z = 0.5 and an edge from z = -1 to z = 1, dp = -1.5 and dq = 0.5 give
        // -1.5 / -2 = 0.75, and the point is at z = -1 + 0.75 * 2 = 0.5.
        add(p + (dp / (dp - dq)) * (q - p));
      }
    }
  }
  return points;
}

// The points in counter-clockwise order about n around their mean.
std::vector<V3> convexOrder(std::vector<V3> points, V3 n) {
  // This also keeps points[0] below from being read when the plane misses the solid.
  if (points.size() < 3) return points;
  V3 centre{0, 0, 0};
  for (V3 p : points) centre = centre + (1.0 / static_cast<double>(points.size())) * p;
  // u and w are perpendicular axes in the plane, equally long because n is a unit vector, so atan2
  // of the two dot products is a true angle. They are copies made before the sort, which may move
  // points[0].
  const V3 u = points[0] - centre, w = cross(n, u);
  std::sort(points.begin(), points.end(), [&](V3 p, V3 q) {
    return std::atan2(dot(p - centre, w), dot(p - centre, u)) <
           std::atan2(dot(q - centre, w), dot(q - centre, u));
  });
  return points;
}

// The clamp keeps the nearest point between a and b: for a = (0,0,0), b = (2,0,0), p = (3,1,0), t
// is 6 / 4 = 1.5, becomes 1, and the distance is sqrt(2). The ends must differ, or t is 0 / 0.
double distanceToSegment(V3 p, V3 a, V3 b) {
  const double t = std::clamp(dot(p - a, b - a) / dot(b - a, b - a), 0.0, 1.0);
  return length(p - (a + t * (b - a)));
}

struct PlaneRow {
  std::string name;
  Solid solid;
  V3 normal;  // any length; the row's plane is normal . p = d
  double d;
};

void checkSection(const PlaneRow& row) {
  SCOPED_TRACE(row.name);
  const Solid& solid = row.solid;
  const double k = 1 / length(row.normal);
  V3 n = k * row.normal;
  double d = k * row.d;
  // Changing both signs names the same plane with d >= 0. The row {1, -2, 0}, -1 becomes the
  // normal (-0.447, 0.894, 0) with d = 0.447.
  if (d < 0) n = -1.0 * n, d = -d;

  Solid section;
  // The plane goes in as the first face of an otherwise empty solid; the corners, edges and that
  // face's ring are read back from the same object.
  section.faces.push_back(Face{n.x, n.y, n.z, d, {}});
  const bool result = computeSection(section, solid, tolerance);

  const std::vector<V3> expected = convexOrder(clipFaces(solid, n, d), n);
  const double expectedArea = polygonArea(expected, n);
  // Touching at a corner yields one point and along an edge two, so neither counts as a section.
  // The area test does the same for three or more points that are nearly in line.
  if (expected.size() < 3 || expectedArea < eps) {
    EXPECT_FALSE(result);
    return;
  }
  ASSERT_TRUE(result);
  ASSERT_EQ(section.vertices.size(), expected.size());
  std::vector<V3> corners;
  for (const Vertex& v : section.vertices) corners.push_back(at(v));
  for (V3 e : expected) {
    // Neither order nor starting corner is compared. Expected corners are at least 1e-7 apart, so
    // with equal counts a match within 1e-9 pairs the two sets one to one.
    EXPECT_TRUE(
        std::any_of(corners.begin(), corners.end(), [&](V3 c) { return length(c - e) < 1e-9; }))
        << "missing corner " << e.x << " " << e.y << " " << e.z;
  }
  // The corners are taken in the section's own order here, so a wrong order shows as a wrong area:
  // a square whose corners are visited crosswise has area 0.
  EXPECT_NEAR(polygonArea(corners, n), expectedArea, 1e-6);

  const Face& plane = section.faces.front();
  ASSERT_EQ(plane.ring.size(), corners.size());
  ASSERT_EQ(section.edges.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The ring of the section's face holds indices into the edges of the solid, not of the
    // section: entry i is the edge that corner i lies on.
    const Edge& cut = solid.edges[plane.ring[i]];
    EXPECT_LT(distanceToSegment(corners[i], at(solid.vertices[cut.v1]), at(solid.vertices[cut.v2])),
              1e-6)
        << "corner " << i << " is not on its ring edge";
    EXPECT_EQ(section.edges[i].v1, static_cast<int>(i));
    EXPECT_EQ(section.edges[i].v2, static_cast<int>((i + 1) % corners.size()));
    EXPECT_EQ(section.edges[i].kind, EdgeKind::sectionSide);
  }
}

}  // namespace

TEST(Section, MatchesTheClippedFacesForATableOfPlanes) {
  // The :: is needed because a local variable's name already hides the function in its own
  // initialiser.
  const Solid cube = ::cube(), prism = ::prism(), pyramid = ::pyramid();
  const Solid dodecahedron = ::dodecahedron();
  const Face face = dodecahedron.faces[3];
  const double phi = (1 + std::sqrt(5.0)) / 2;
  // The cube's corners are at +-1. With x + y + z = 0 an edge from (1,1,-1) to (1,-1,-1) goes from
  // sum 1 to -1 and is cut at its midpoint (1,0,-1); with sum 1 the plane passes through (1,1,-1)
  // and its two permutations, giving the triangle.
  const std::vector<PlaneRow> rows = {
      {"cube: horizontal square", cube, {0, 0, 1}, 0.5},
      {"cube: hexagon through edge midpoints", cube, {1, 1, 1}, 0},
      {"cube: triangle through three corners", cube, {1, 1, 1}, 1},
      {"cube: through one corner, cutting three edges", cube, {1, 2, 4}, 1},
      {"cube: rectangle along two opposite edges", cube, {1, -1, 0}, 0},
      {"cube: along one edge, across the opposite face", cube, {1, -2, 0}, -1},
      {"cube: on a face", cube, {0, 0, 1}, 1},
      {"cube: touching one corner", cube, {1, 1, 1}, 3},
      {"cube: touching along one edge", cube, {1, 1, 0}, 2},
      {"cube: missing", cube, {0, 0, 1}, 2},
      {"prism: triangle", prism, {0, 0, 1}, 0.3},
      {"prism: rectangle through a side edge", prism, {0, 1, 0}, 0},
      {"prism: through two top corners", prism, {1, 0, 1}, 0.5},
      {"prism: on a side face", prism, {-1, 0, 0}, 0.5},
      {"pyramid: square", pyramid, {0, 0, 1}, 0},
      {"pyramid: triangle through the apex and two base corners", pyramid, {1, -1, 0}, 0},
      {"pyramid: oblique", pyramid, {1, 0, 1}, 0.5},
      {"pyramid: on the base", pyramid, {0, 0, -1}, 1},
      {"pyramid: touching the apex", pyramid, {0, 0, 1}, 3},
      {"dodecahedron: middle, along two edges", dodecahedron, {0, 0, 1}, 0},
      {"dodecahedron: through four cube corners", dodecahedron, {0, 0, 1}, 1},
      {"dodecahedron: hexagon", dodecahedron, {1, 1, 1}, 0},
      {"dodecahedron: near a corner", dodecahedron, {1, 1, 1}, std::sqrt(3.0) - 0.3},
      {"dodecahedron: oblique", dodecahedron, {1, 2, 3}, 0.7},
      {"dodecahedron: on a face", dodecahedron, {face.a, face.b, face.c}, face.d},
      {"dodecahedron: touching along an edge", dodecahedron, {0, 0, 1}, phi},
  };
  for (const PlaneRow& row : rows) checkSection(row);
}

namespace {

// Planes through corners, along an edge, on a face, touching and missing, made from the
// solid's own corners.
std::vector<PlaneRow> planesThrough(const std::string& name, const Solid& solid) {
  // Starting at 0 keeps top at or above every corner and never negative, so the plane at top + 1
  // misses the solid.
  double top = 0;
  for (const Vertex& v : solid.vertices) top = std::max(top, v.z);
  const V3 first = at(solid.vertices.front());
  const V3 oblique{1, 2, 3};
  // No corner lies beyond the largest value of oblique . p, so the plane at that value touches the
  // solid without cutting it.
  double highest = dot(oblique, first);
  for (const Vertex& v : solid.vertices) highest = std::max(highest, dot(oblique, at(v)));
  const Edge& edge = solid.edges.front();
  // The cross product of the two end positions is perpendicular to both, so the plane through the
  // origin with this normal holds the whole edge. It vanishes when the edge's line passes through
  // the origin.
  const V3 alongEdge = cross(at(solid.vertices[edge.v1]), at(solid.vertices[edge.v2]));
  const std::size_t n = solid.vertices.size();
  const V3 a = at(solid.vertices[n / 3]), b = at(solid.vertices[2 * n / 3]);
  const V3 throughThree = cross(a - first, b - first);
  const Face& face = solid.faces.front();
  std::vector<PlaneRow> rows = {
      {name + ": horizontal through the centre", solid, {0, 0, 1}, 0},
      {name + ": horizontal at a third of the height", solid, {0, 0, 1}, top / 3},
      {name + ": oblique through a corner", solid, oblique, dot(oblique, first)},
      {name + ": on a face", solid, {face.a, face.b, face.c}, face.d},
      {name + ": touching a corner", solid, oblique, highest},
      {name + ": missing", solid, {0, 0, 1}, top + 1},
  };
  // A normal of length 0 cannot be scaled to a unit vector in checkSection, so such a row is left
  // out; the same goes for three corners in line below.
  if (length(alongEdge) > 1e-3) {
    rows.push_back({name + ": along an edge through the centre", solid, alongEdge, 0});
  }
  if (length(throughThree) > 1e-3) {
    rows.push_back(
        {name + ": through three corners", solid, throughThree, dot(throughThree, first)});
  }
  return rows;
}

}  // namespace

TEST(Section, MatchesTheClippedFacesOfTheSampleSolids) {
  for (const char* file : {"cube.fig", "prism3.fig", "pyramid4.fig", "dodeca.fig"}) {
    SCOPED_TRACE(file);
    Solid solid;
    ASSERT_TRUE(readFigFile(std::filesystem::path(VISTRANO_UPRIGHT) / file, solid, tolerance, {}));
    for (const PlaneRow& row : planesThrough(file, solid)) checkSection(row);
  }
}

// A plane just beside a corner of the cube with corners +-1.25 crosses its three edges
// there; closer than 0.2 * tolerance, the corner stands for all three crossings, farther,
// none of them snaps to it.
TEST(Section, ACornerNearThePlaneIsTheCornerOfAllItsEdges) {
  Solid cube;
  ASSERT_TRUE(
      readFigFile(std::filesystem::path(VISTRANO_UPRIGHT) / "cube.fig", cube, tolerance, {}));
  const V3 corner{1.25, 1.25, 1.25}, n{-0.727607, 0.485071, 0.485071};
  for (const double apart : {0.008, -0.008, 0.012}) {
    SCOPED_TRACE(apart);
    Solid section;
    // n . corner is 0.30317, so apart = 0.008 gives d = 0.29517. A positive apart puts the plane
    // on the origin's side of the corner, a negative one beyond it.
    section.faces.push_back(Face{n.x, n.y, n.z, dot(n, corner) - apart, {}});
    ASSERT_TRUE(computeSection(section, cube, tolerance));
    int atCorner = 0, near = 0;
    for (const Vertex& v : section.vertices) {
      const double distance = length(at(v) - corner);
      // Exact equality is meant: a snapped corner has the coordinates of the solid's vertex, not
      // values computed near it.
      if (distance == 0) ++atCorner;
      if (distance > 0 && distance < 0.05) ++near;
    }
    const bool snapped = std::abs(apart) < 0.2 * tolerance;
    EXPECT_EQ(atCorner, snapped ? 1 : 0);
    // At 0.012 two edges are cut near the corner: moving down y or z lowers n . p by 0.485 per
    // unit, so they cross 0.012 / 0.485 = 0.025 away. Moving down x raises it, away from the
    // plane.
    EXPECT_EQ(near, snapped ? 0 : 2);
  }
}

// A plane touching the cube at a corner or along an edge finds one or two corners: no
// section, and the slot keeps only its plane.
TEST(Section, APlaneThatOnlyTouchesLeavesThePlaneAlone) {
  // Dividing by these makes unit normals; the cube's corner (1,1,1) is then at distance sqrt(3)
  // and its edge x = y = 1 at sqrt(2).
  const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
  const std::vector<std::pair<std::string, Face>> planes = {
      {"corner", Face{1 / r3, 1 / r3, 1 / r3, r3, {}}}, {"edge", Face{1 / r2, 1 / r2, 0, r2, {}}}};
  for (const auto& [name, plane] : planes) {
    SCOPED_TRACE(name);
    Solid section;
    section.faces.push_back(plane);
    EXPECT_FALSE(computeSection(section, cube(), tolerance));
    EXPECT_TRUE(section.vertices.empty());
    EXPECT_TRUE(section.edges.empty());
    ASSERT_EQ(section.faces.size(), 1u);
    EXPECT_TRUE(section.faces.front().ring.empty());
    EXPECT_EQ(section.faces.front().d, plane.d);
  }
}

TEST(Section, OnAFaceWhoseRingBoundsNoPolygonThereIsNone) {
  // A .p file may hold a face whose ring has fewer than three corners.
  const std::vector<std::pair<std::string, std::vector<EdgeRef>>> rings = {{"empty ring", {}},
                                                                           {"one edge", {0}}};
  for (const auto& [name, ring] : rings) {
    SCOPED_TRACE(name);
    Solid solid = cube();
    // The plane used below is this face's own, so the section would be the face itself, and its
    // ring is what has been cut down.
    solid.faces.front().ring = ring;
    const Face& face = solid.faces.front();
    Solid section;
    section.faces.push_back(Face{face.a, face.b, face.c, face.d, {}});
    EXPECT_FALSE(computeSection(section, solid, tolerance));
    EXPECT_TRUE(section.edges.empty());
  }
}

TEST(Section, CornersOfASolidTooLargeForItsArithmeticAreNumbers) {
  // A .p file may hold any finite coordinates; differences of these overflow.
  Solid solid = cube();
  // The corners end at +-1.5e308, still finite, but the length of an edge would be 3e308, above
  // the largest double of about 1.8e308. Infinities that then meet in a subtraction or division
  // can give NaN.
  for (Vertex& v : solid.vertices) {
    v.x *= 1.5e308;
    v.y *= 1.5e308;
    v.z *= 1.5e308;
  }
  for (const V3 normal :
       {V3{0, 0, 1}, V3{0.01, 0, 1}, V3{0.3, 0.2, 0.9}, V3{1, 1, 1}, V3{-1, 2, 0.5}}) {
    SCOPED_TRACE(std::to_string(normal.x) + " " + std::to_string(normal.y) + " " +
                 std::to_string(normal.z));
    const V3 n = (1 / length(normal)) * normal;
    Solid section;
    section.faces.push_back(Face{n.x, n.y, n.z, 0, {}});
    // Finding no section is accepted here, and so are infinite coordinates; the test rejects NaN.
    if (!computeSection(section, solid, tolerance)) continue;
    for (const Vertex& v : section.vertices) {
      EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z));
    }
  }
}

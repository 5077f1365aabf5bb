/*
 * Cuts a cube of edge 2 with planes through three points and checks the section that results. One
 * test goes through cutFromPickedPoints and looks at its result and at what happens to the list of
 * points; another picks corners of each face in turn. The last two build the plane with
 * planeFromPoints and then call computeSection, to reach cuts where several solid edges compete
 * for one corner or an edge lies in the plane.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/cut.h"
#include "geometry/plane.h"
#include "geometry/section.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;

// Exact on purpose: a section corner at a corner of the solid must have its very coordinates, not
// merely lie within the tolerance.
bool same(const Vertex& p, const Vertex& q) {
  return p.x == q.x && p.y == q.y && p.z == q.z;
}

// The direction of an edge does not count, since a ring may run along it either way.
bool hasEnds(const Edge& edge, int p, int q) {
  return (edge.v1 == p && edge.v2 == q) || (edge.v1 == q && edge.v2 == p);
}

// The -1 for a point that is no corner matches no edge in hasEnds, so the check there fails.
int vertexAt(const Solid& solid, const Vertex& p) {
  for (int i = 0; i < static_cast<int>(solid.vertices.size()); ++i)
    if (same(solid.vertices[i], p)) return i;
  return -1;
}

}  // namespace

TEST(Cut, ResultsAndWhoReleasesThePickedPoints) {
  struct Row {
    std::string name;
    std::vector<Vertex> points;
    CutResult result;
    // True when the call empties the list. That goes with the plane, not with success: a plane
    // that misses the solid releases the points too, while points that give no plane stay picked.
    bool released;
  };
  // With t = 0.05, P2 at 1.005 is 0.005 from P1 and counts as the same point. In the tooClose row
  // P2 and P3 lie 0.05 and 0.08 from P1, both under 2 t = 0.1. The last row's points all have x +
  // y + z = 3, a plane that meets the cube only at (1, 1, 1).
  const std::vector<Row> rows = {
      {"a cut", {point(1, 1, 1), point(1, -1, 0), point(-1, 0, -1)}, CutResult::built, true},
      {"P1 = P2, P3 far",
       {point(1, 1, 1), point(1, 1, 1), point(-1, -1, 1)},
       CutResult::onOneLine,
       false},
      {"P2 within the band of P1, P3 far",
       {point(1, 1, 1), point(1, 1, 1.005), point(-1, -1, 1)},
       CutResult::onOneLine,
       false},
      {"on one line",
       {point(-1, -1, 1), point(0, 0, 1), point(1, 1, 1)},
       CutResult::onOneLine,
       false},
      {"all within 2 t of P1",
       {point(1, 1, 1), point(0.95, 1, 1), point(1, 0.92, 1)},
       CutResult::tooClose,
       false},
      {"a plane that misses",
       {point(0, 0, 2), point(1, 0, 2), point(0, 1, 2)},
       CutResult::noSection,
       true},
      {"a plane that touches a corner",
       {point(1, 1, 1), point(1.5, 1.5, 0), point(1.5, 0, 1.5)},
       CutResult::noSection,
       true},
  };
  const Solid solid = cube();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A copy, because the call may empty the list it is given.
    std::vector<Vertex> picked = row.points;
    Solid section;
    EXPECT_EQ(cutFromPickedPoints(picked, section, solid, tolerance), row.result);
    EXPECT_EQ(picked.empty(), row.released);
  }
}

TEST(Cut, ThreeCornersOfAFaceGiveTheFaceInRingOrder) {
  const Solid solid = cube();
  for (const Face& face : solid.faces) {
    SCOPED_TRACE("face " + std::to_string(face.a) + " " + std::to_string(face.b) + " " +
                 std::to_string(face.c));
    const std::vector<Vertex> corners = faceCorners(solid, face);
    std::vector<Vertex> picked = {corners[0], corners[1], corners[2]};
    Solid section;
    ASSERT_EQ(cutFromPickedPoints(picked, section, solid, tolerance), CutResult::built);

    const Face& plane = section.faces.front();
    // Equal signs as well as values: the cut's normal points the same way as the face's.
    EXPECT_EQ(plane.a, face.a);
    EXPECT_EQ(plane.b, face.b);
    EXPECT_EQ(plane.c, face.c);
    EXPECT_EQ(plane.d, face.d);
    ASSERT_EQ(section.vertices.size(), 4u);
    const Edge& first = solid.edges[face.ring.front()];
    EXPECT_TRUE(same(section.vertices[0], solid.vertices[first.v1]));
    EXPECT_TRUE(same(section.vertices[1], solid.vertices[first.v2]));
    // The walk goes along the ring: the first corner's entry is the first edge, every
    // later corner's entry is the face edge from the corner before it.
    EXPECT_EQ(plane.ring[0], face.ring.front());
    for (std::size_t i = 1; i < 4; ++i) {
      SCOPED_TRACE("corner " + std::to_string(i));
      // For i = 1 this is the first edge again, so entries 0 and 1 agree and the edge closing the
      // ring from corner 3 to corner 0 has no entry.
      const EdgeRef e = plane.ring[i];
      EXPECT_NE(std::find(face.ring.begin(), face.ring.end(), e), face.ring.end());
      EXPECT_TRUE(hasEnds(solid.edges[e], vertexAt(solid, section.vertices[i - 1]),
                          vertexAt(solid, section.vertices[i])));
    }
    EXPECT_EQ(section.edges.size(), 4u);
  }
}

TEST(Cut, ACornerWhereThreeCutEdgesMeetIsFoundOnceByTheFirstEdge) {
  const Solid solid = cube();
  Solid section;
  // The plane is x + 2y + 4z = 1. The far ends of the three edges at (-1, -1, 1) give 3, 5 and -7,
  // so none of these edges lies in the plane and each one meets it at that corner.
  planeFromPoints(point(-1, -1, 1), point(1, 0, 0), point(0, 1, -0.25), true, section);
  ASSERT_TRUE(computeSection(section, solid, tolerance));
  const int corner = vertexAt(solid, point(-1, -1, 1));
  int found = 0;
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    if (!same(section.vertices[i], point(-1, -1, 1))) continue;
    ++found;
    // The lowest-numbered edge at the corner, whose index the ring must hold.
    const auto first = std::find_if(solid.edges.begin(), solid.edges.end(), [&](const Edge& e) {
      return e.v1 == corner || e.v2 == corner;
    });
    EXPECT_EQ(section.faces.front().ring[i], first - solid.edges.begin());
  }
  EXPECT_EQ(found, 1);
}

TEST(Cut, AnEdgeLyingInThePlaneIsSkippedAndItsEndsComeFromTheOthers) {
  const Solid solid = cube();
  const int low = vertexAt(solid, point(1, 1, -1)), high = vertexAt(solid, point(1, 1, 1));
  const auto inPlane = std::find_if(solid.edges.begin(), solid.edges.end(),
                                    [&](const Edge& e) { return hasEnds(e, low, high); });
  ASSERT_NE(inPlane, solid.edges.end());
  Solid section;
  // The plane x - 2y = -1 stands upright and holds the edge at x = y = 1. It leaves the cube
  // through the face x = -1 at y = 0, so the section has four corners.
  planeFromPoints(point(1, 1, -1), point(1, 1, 1), point(-1, 0, 0), true, section);
  ASSERT_TRUE(computeSection(section, solid, tolerance));
  const std::vector<EdgeRef>& ring = section.faces.front().ring;
  EXPECT_EQ(std::find(ring.begin(), ring.end(), inPlane - solid.edges.begin()), ring.end());
  for (const Vertex& end : {point(1, 1, -1), point(1, 1, 1)}) {
    EXPECT_EQ(std::count_if(section.vertices.begin(), section.vertices.end(),
                            [&](const Vertex& v) { return same(v, end); }),
              1);
  }
  EXPECT_EQ(section.vertices.size(), 4u);
}

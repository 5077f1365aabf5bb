/*
 * Checks the plane arithmetic and the corner ordering used for sections. A plane is the a, b, c
 * and d of a Face, meaning a x + b y + c z = d, and its usable form has a unit normal and d not
 * negative. Normalizing and orienting are tested alone first, then together through
 * planeFromPoints, which writes into the first face of a section. orderSectionCorners works on
 * that same face, so the plane must be there before it is called, and it has to move the vertices
 * and the ring entries together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/corner_order.h"
#include "geometry/plane.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;

}  // namespace

TEST(Plane, NormalizingAZeroNormalFailsAndChangesNothing) {
  // A zero normal has no length to divide by, so d must still be 3 after the refusal.
  Face plane{0, 0, 0, 3, {}};
  EXPECT_FALSE(normalizePlane(plane));
  EXPECT_EQ(plane.d, 3);

  // The normal (0, 3, 4) has length 5. d is divided by it as well, 10 / 5 = 2, or the plane would
  // move.
  Face tilted{0, 3, 4, 10, {}};
  EXPECT_TRUE(normalizePlane(tilted));
  EXPECT_DOUBLE_EQ(tilted.b, 0.6);
  EXPECT_DOUBLE_EQ(tilted.c, 0.8);
  EXPECT_DOUBLE_EQ(tilted.d, 2);
}

TEST(Plane, OrientingNegatesAllFourOnlyForNegativeD) {
  // Negating all four numbers describes the same plane with the normal pointing from the origin
  // towards it. Negation does not round, so exact comparison is right here.
  Face plane{0.6, 0, -0.8, -2, {}};
  EXPECT_TRUE(orientPlane(plane));
  EXPECT_EQ(plane.a, -0.6);
  EXPECT_EQ(plane.c, 0.8);
  EXPECT_EQ(plane.d, 2);
  // With d = 0 the origin lies in the plane and neither direction is preferred, so nothing changes
  // and the result is false.
  Face through{0, -1, 0, 0, {}};
  EXPECT_FALSE(orientPlane(through));
  EXPECT_EQ(through.b, -1);
}

TEST(Plane, ThroughThreePointsHasAUnitNormalAwayFromTheOrigin) {
  const Vertex p = point(2, 0, 0), q = point(0, 2, 0), r = point(0, 0, 2);
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    Solid section;
    // Swapping two points reverses the normal of the cross product, and orienting must undo that.
    // The plane is x + y + z = 2, at distance 2 / √3 from the origin. The section starts without a
    // face, so the call has to add one.
    planeFromPoints(p, clockwise ? r : q, clockwise ? q : r, true, section);
    ASSERT_EQ(section.faces.size(), 1u);
    const Face& plane = section.faces.front();
    const double k = 1 / std::sqrt(3.0);
    EXPECT_DOUBLE_EQ(plane.a, k);
    EXPECT_DOUBLE_EQ(plane.b, k);
    EXPECT_DOUBLE_EQ(plane.c, k);
    EXPECT_DOUBLE_EQ(plane.d, 2 * k);
    EXPECT_TRUE(plane.ring.empty());
  }
}

TEST(Plane, WithoutAllocatingTheRingOfTheCutPlaneStays) {
  Solid section;
  section.faces.push_back(Face{1, 0, 0, 1, {4, 5, 6}});
  // All three points have z = 1, so the plane x = 1 is replaced while its ring stays.
  planeFromPoints(point(0, 0, 1), point(1, 0, 1), point(0, 1, 1), false, section);
  ASSERT_EQ(section.faces.size(), 1u);
  EXPECT_EQ(section.faces.front().c, 1);
  EXPECT_EQ(section.faces.front().d, 1);
  EXPECT_EQ(section.faces.front().ring, (std::vector<EdgeRef>{4, 5, 6}));
  planeFromPoints(point(0, 0, 1), point(1, 0, 1), point(0, 1, 1), true, section);
  EXPECT_TRUE(section.faces.front().ring.empty());
}

TEST(Plane, ToleranceTestsUseTheirFixedMultiples) {
  struct Row {
    std::string name;
    double value;
    bool equal;    // pointsEqual at this distance
    int side;      // sideOf with this cross product
    bool inPlane;  // pointInPlane at this distance with t = tolerance
  };
  // A value at a limit counts as beyond it. With t = 0.05 the limits are 0.01 for equal points,
  // 0.025 for the side and 0.05 for lying in the plane.
  const std::vector<Row> rows = {
      {"zero", 0, true, 0, true},
      {"just inside 0.2 t", 0.0099, true, 0, true},
      {"at 0.2 t", 0.01, false, 0, true},
      {"just inside 0.5 t", 0.0249, false, 0, true},
      {"at 0.5 t", 0.025, false, 1, true},
      {"at t", 0.05, false, 1, false},
      {"negative, at 0.5 t", -0.025, false, -1, true},
  };
  const Face plane{0, 0, 1, 1, {}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pointsEqual(point(1, 1, 1), point(1, 1, 1 + std::abs(row.value)), tolerance),
              row.equal);
    // The cross product of (value, 0) and (0, 1) is the value itself, so one column can drive all
    // three tests.
    EXPECT_EQ(sideOf({row.value, 0}, {0, 1}, tolerance), row.side);
    EXPECT_EQ(pointInPlane(point(5, 5, 1 + row.value), plane, tolerance), row.inPlane);
  }
}

TEST(CornerOrder, PseudoAngleGrowsTwoPerRightAngle) {
  struct Row {
    Vec2 p;
    double angle;
  };
  // The values rise with the true angle without being proportional to it: y / x up to the
  // diagonal, then 2 - x / y, as in 0.5 for (2, 1) and 1.5 for (1, 2). The length of the vector
  // does not matter. (0, 0) has no direction but must still give a number.
  const std::vector<Row> rows = {
      {{1, 0}, 0},  {{2, 1}, 0.5},  {{1, 1}, 1},  {{1, 2}, 1.5},   {{0, 1}, 2},   {{-1, 2}, 2.5},
      {{-1, 1}, 3}, {{-2, 1}, 3.5}, {{-1, 0}, 4}, {{-2, -1}, 4.5}, {{-1, -1}, 5}, {{-1, -2}, 5.5},
      {{0, -1}, 6}, {{1, -2}, 6.5}, {{1, -1}, 7}, {{2, -1}, 7.5},  {{0, 0}, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.p.x) + ", " + std::to_string(row.p.y));
    EXPECT_DOUBLE_EQ(pseudoAngle(row.p), row.angle);
  }
}

TEST(CornerOrder, PutsManyCornersInTurnAroundTheFirstWithTheirRingEntries) {
  // 60 corners on a circle in each coordinate plane, given in a scrambled order that starts
  // part way round; each corner's ring entry is its place on the circle.
  struct Row {
    const char* name;
    Face plane;
    int across, up;  // the coordinates the corners turn counter-clockwise in
  };
  // Turning from x to z is clockwise about the normal +y, so the expected order follows the two
  // coordinates seen, not the normal.
  const std::vector<Row> rows = {
      {"z = 0.5, seen in x and y", {0, 0, 1, 0.5, {}}, 0, 1},
      {"y = 0.5, seen in x and z", {0, 1, 0, 0.5, {}}, 0, 2},
      {"x = 0.5, seen in y and z", {1, 0, 0, 0.5, {}}, 1, 2},
  };
  constexpr int n = 60;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid section;
    section.faces.push_back(row.plane);
    for (int i = 0; i < n; ++i) {
      // 37 and 60 have no common factor, so each place comes up exactly once: 17, 54, 31 and so
      // on.
      const int place = (17 + i * 37) % n;
      const double angle = 2 * std::acos(-1.0) * place / n;
      double c[3] = {0.5, 0.5, 0.5};
      // The circle's centre is off the origin, and the coordinate left at 0.5 keeps the corner in
      // the plane.
      c[row.across] = 0.25 + std::cos(angle);
      c[row.up] = -0.5 + std::sin(angle);
      section.vertices.push_back(point(c[0], c[1], c[2]));
      section.faces.front().ring.push_back(place);
    }
    // Copied before the call, since ordering rearranges the vector. This corner must stay first.
    const Vertex first = section.vertices.front();
    orderSectionCorners(section);
    ASSERT_EQ(section.vertices.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(section.vertices.front().x, first.x);
    EXPECT_EQ(section.vertices.front().y, first.y);
    EXPECT_EQ(section.vertices.front().z, first.z);
    for (int i = 0; i < n; ++i) {
      // The places must now run on from 17 and wrap after 59, so corner 43 has place 0.
      const int place = (17 + i) % n;
      EXPECT_EQ(section.faces.front().ring[static_cast<std::size_t>(i)], place) << "corner " << i;
      const Vertex& v = section.vertices[static_cast<std::size_t>(i)];
      const double c[3] = {v.x, v.y, v.z};
      const double angle = 2 * std::acos(-1.0) * place / n;
      EXPECT_NEAR(c[row.across], 0.25 + std::cos(angle), 1e-12) << "corner " << i;
      EXPECT_NEAR(c[row.up], -0.5 + std::sin(angle), 1e-12) << "corner " << i;
    }
  }
}

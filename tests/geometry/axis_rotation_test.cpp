// The turn about an axis through two points: its matrix against the turns about the
// screen axes, and an axis without direction.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/rotation.h"
#include "test_solids.h"

TEST(AxisRotation, TurnsCounterClockwiseSeenFromTheSecondEnd) {
  const double s = std::sin(0.4), c = std::cos(0.4);
  struct Row {
    const char* name;
    Vertex from, to;
    Rotation expected;
  };
  // Only the direction counts, not where the axis lies nor how long it is.
  const Row rows[] = {
      {"+z", point(0, 0, 0), point(0, 0, 2), rotationAboutZ(-s, c)},
      {"-z, off the centre", point(3, 1, 5), point(3, 1, -1), rotationAboutZ(s, c)},
      {"+x", point(-1, 2, 2), point(4, 2, 2), rotationAboutX(-s, c)},
      {"+y", point(1, -1, 0.5), point(1, 1, 0.5), rotationAboutY(-s, c)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Rotation> m = rotationAboutAxis(row.from, row.to, s, c);
    ASSERT_TRUE(m);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR((*m)[i], row.expected[i], 1e-15) << i;
  }
  EXPECT_FALSE(rotationAboutAxis(point(1, 2, 3), point(1, 2, 3), s, c));
}

// A turn about the body diagonal by a third of a revolution takes x to y, y to z, z to x.
TEST(AxisRotation, ADiagonalTurnPermutesTheAxes) {
  const double angle = 2 * std::acos(-1.0) / 3;
  Solid solid;
  solid.vertices = {point(1, 0, 0), point(0, 1, 0)};
  rotateSolid(solid,
              *rotationAboutAxis(point(0, 0, 0), point(1, 1, 1), std::sin(angle), std::cos(angle)));
  EXPECT_NEAR(solid.vertices[0].y, 1, 1e-15);
  EXPECT_NEAR(solid.vertices[1].z, 1, 1e-15);
}

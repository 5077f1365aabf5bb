/*
 * Checks coordinate mapping and input priority with numbers small enough to follow by hand. The
 * mapping tests take points from a window to a viewport and back, then cover a single scale that
 * keeps proportions, and last the mapping to raster pixels. The priority tests build an order of
 * transformation numbers, rearrange it in place and ask which viewport takes a point. Each test
 * builds its own data, so none relies on another having run.
 */
#include "gks/gks_transform.h"

#include <gtest/gtest.h>

#include <array>

#include "raster/raster_workstation.h"

namespace {

TEST(WindowViewport, MapsCornersAndBackAxisByAxis) {
  // The prompt area of a screen with h = 0.75: window -2..2 x 0..8 onto 0..0.2 x 0..0.365.
  const Glimit window{-2, 2, 0, 8};
  const Glimit viewport{0, 0.2, 0, 0.365};
  const Gpoint top = windowToViewport(window, viewport, Gpoint{2, 8});
  EXPECT_DOUBLE_EQ(top.x, 0.2);
  EXPECT_DOUBLE_EQ(top.y, 0.365);
  // Each axis has its own factor: x = -1.8 lies 0.2 of 4 into the window and gives 0.05 * 0.2 =
  // 0.01, while y = 4 lies halfway and gives 0.1825.
  const Gpoint column = windowToViewport(window, viewport, Gpoint{-1.8, 4});
  EXPECT_NEAR(column.x, 0.01, 1e-12);
  EXPECT_NEAR(column.y, 0.1825, 1e-12);
  const Gpoint back = viewportToWindow(window, viewport, column);
  EXPECT_NEAR(back.x, -1.8, 1e-12);
  EXPECT_NEAR(back.y, 4, 1e-12);
}

TEST(WindowViewport, WorkstationTransformationKeepsProportionsAtTheLowerLeft) {
  struct Row {
    const char* name;
    Glimit window;
    Glimit viewport;
    UniformMap expected;
  };
  // One scale serves both axes, the smaller of the two ratios. In the shifted row 0.2 / 0.5 = 0.4
  // and 0.1 / 0.5 = 0.2 give 0.2, and the offset 0 - 0.2 * 0.5 = -0.1 brings the window's lower
  // left corner onto the viewport's.
  const std::array<Row, 3> rows = {{
      {"screen window on its display", {0, 1, 0, 0.16 / 0.215}, {0, 0.215, 0, 0.16}, {0.215, 0, 0}},
      {"unit square on a wide surface", {0, 1, 0, 1}, {0, 0.278, 0, 0.19}, {0.19, 0, 0}},
      {"shifted window", {0.5, 1, 0.5, 1}, {0, 0.2, 0, 0.1}, {0.2, -0.1, -0.1}},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const UniformMap m = keepProportions(row.window, row.viewport);
    EXPECT_NEAR(m.scale, row.expected.scale, 1e-12);
    EXPECT_NEAR(m.offsetX, row.expected.offsetX, 1e-12);
    EXPECT_NEAR(m.offsetY, row.expected.offsetY, 1e-12);
  }
}

TEST(WindowViewport, ScreenMappingPutsTheWindowOnTheWholeRaster) {
  const Gdspsize vga{0.215, 0.16, 640, 480};
  const double h = 0.16 / 0.215;
  const ScreenMapping m = rasterMapping(Glimit{0, 1, 0, h}, Glimit{0, 0.215, 0, 0.16}, vga, 1);
  // Pixels count from 0, so the far edges of a 640 x 480 raster are 639 and 479.
  EXPECT_NEAR(m.scaleX * 1 + m.offsetX, 639, 1e-9);
  EXPECT_NEAR(m.scaleY * h + m.offsetY, 479, 1e-9);
  EXPECT_NEAR(m.offsetX, 0, 1e-12);
  // A measured 0.24 x 0.18 display: h = 0.75 still fills the raster's height.
  const Gdspsize measured{0.24, 0.18, 640, 480};
  const ScreenMapping n =
      rasterMapping(Glimit{0, 1, 0, 0.75}, Glimit{0, 0.24, 0, 0.18}, measured, 1);
  EXPECT_NEAR(n.scaleY * 0.75, 479, 1e-9);
  EXPECT_DOUBLE_EQ(n.displayX, 0.24);
}

TEST(InputPriority, StartsWithZeroHighestAndMovesDirectlyAboveOrBelow) {
  std::vector<int> order = initialPriorities(5);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  setPriority(order, 1, 0, GHIGHER);
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3, 4}));
  setPriority(order, 4, 0, GHIGHER);
  EXPECT_EQ(order, (std::vector<int>{1, 4, 0, 2, 3}));
  setPriority(order, 1, 3, GLOWER);
  EXPECT_EQ(order, (std::vector<int>{4, 0, 2, 3, 1}));
  // Placing a transformation relative to itself must leave the order as it was, not drop the
  // entry.
  setPriority(order, 2, 2, GHIGHER);
  EXPECT_EQ(order, (std::vector<int>{4, 0, 2, 3, 1}));
}

TEST(InputPriority, PointGoesToTheHighestViewportHoldingIt) {
  // 0 is the unit square; 1 and 2 overlap in the middle, 3 lies elsewhere.
  const std::array<Glimit, 4> viewports = {
      {{0, 1, 0, 1}, {0.2, 0.6, 0.2, 0.6}, {0.4, 0.8, 0.4, 0.8}, {0.9, 1, 0.9, 1}}};
  std::vector<int> order = initialPriorities(4);
  const Gpoint overlap{0.5, 0.5};
  EXPECT_EQ(transformationAt(order, viewports, overlap), 0);
  // Both moves go directly above 0, so the later one lands below the earlier: 2, 0, 1, 3 becomes
  // 2, 1, 0, 3.
  setPriority(order, 2, 0, GHIGHER);
  setPriority(order, 1, 0, GHIGHER);
  EXPECT_EQ(transformationAt(order, viewports, overlap), 2);
  setPriority(order, 1, 2, GHIGHER);
  EXPECT_EQ(transformationAt(order, viewports, overlap), 1);
  EXPECT_EQ(transformationAt(order, viewports, Gpoint{0.95, 0.1}), 0);
  EXPECT_EQ(transformationAt(order, viewports, Gpoint{1.5, 0.5}), std::nullopt);
}

}  // namespace

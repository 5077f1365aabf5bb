/*
 * Checks where division marks appear along edges, which edges get them, and that a second call
 * with 0 in place of 1 takes them off again. The marks are judged from the screen's pixels alone,
 * so a copy of the pixels made before drawing serves as the reference for a complete wipe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "program/transformations.h"
#include "scene_fixture.h"
#include "view/division_marks.h"

TEST_F(SceneTest, DivisionMarksSitAtTheFractionsOfEachDigit) {
  struct Row {
    const char* digits;
    std::vector<double> marked, unmarked;  // fractions along the edge
  };
  const std::vector<Row> rows = {
      {"1", {0.5}, {1.0 / 3, 2.0 / 3}},
      {"2", {1.0 / 3, 2.0 / 3}, {0.5}},
      {"2 1", {1.0 / 3, 0.5, 2.0 / 3}, {0.25}},
  };
  Solid solid;
  solid.vertices = {pictureVertex(-0.6, 0), pictureVertex(0.6, 0)};
  solid.edges = {Edge{0, 1, EdgeKind::seen, 1}};
  gselnormtran(pictureView);
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  auto drawnNear = [&](double t) {
    // The edge is 1.2 long from -0.6, so t = 0.25 lies at -0.3 and t = 0.5 at 0. The edge's own
    // line is not drawn here, so pixels of colour 1 in this 11 by 11 square come from marks.
    const auto [cx, cy] = pixelOf(-0.6 + 1.2 * t, 0);
    int count = 0;
    for (int x = cx - 5; x <= cx + 5; ++x)
      for (int y = cy - 5; y <= cy + 5; ++y) count += pixel(x, y) == 1 ? 1 : 0;
    return count;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.digits);
    program.settings.divisionDigits = row.digits;
    drawDivisionMarks(program, solid, 1, false);
    for (double t : row.marked) EXPECT_GT(drawnNear(t), 0) << t;
    for (double t : row.unmarked) EXPECT_EQ(drawnNear(t), 0) << t;
    // Each row has to leave the screen as it found it, or its marks would be counted in the next
    // one.
    drawDivisionMarks(program, solid, 0, false);
    EXPECT_EQ(platform.screen.pixels, before);
  }
}

TEST_F(SceneTest, DivisionMarksSkipUnmarkedEdgesUnlessNewestOnly) {
  // A reference to the slot, not a copy, because classify works on the slot.
  Solid& solid = program.slots.workSolid;
  classify();
  for (Edge& edge : solid.edges) edge.marked = 0;
  program.settings.divisionDigits = "3 1";
  gselnormtran(pictureView);
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  drawDivisionMarks(program, solid, 1, false);
  EXPECT_EQ(platform.screen.pixels, before);
  EXPECT_TRUE(std::all_of(solid.edges.begin(), solid.edges.end(),
                          [](const Edge& e) { return e.marked == 0; }));

  program.view.massive = true;
  // The edge kinds depend on program.view, so they are worked out again before the marks are
  // drawn. Drawing with newestOnly then sets marked on the edges that are drawn.
  classify();
  drawDivisionMarks(program, solid, 1, true);
  EXPECT_NE(platform.screen.pixels, before);
  for (const Edge& edge : solid.edges)
    EXPECT_EQ(edge.marked, edge.kind == EdgeKind::notDrawn ? 0 : 1);
  drawDivisionMarks(program, solid, 0, true);
  EXPECT_EQ(platform.screen.pixels, before);
}

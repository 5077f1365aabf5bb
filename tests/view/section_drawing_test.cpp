/*
 * Checks fillSection and drawFaceHighlighted by reading back screen pixels. The first gets a
 * synthetic section given directly in picture coordinates, so it needs no classify(); the second
 * uses a face of the work solid, which classify() must project first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "program/transformations.h"
#include "scene_fixture.h"
#include "view/section_drawing.h"

namespace {

// A section of n corners on a circle in the picture.
Solid polygon(int n) {
  // For n = 24 the corners lie 15 degrees apart, and the last side, 23 to 0, closes the ring
  // through the modulo.
  Solid section;
  for (int i = 0; i < n; ++i) {
    const double angle = 2 * std::acos(-1.0) * i / n;
    Vertex v;
    v.sx = v.sx2 = 0.7 * std::cos(angle);
    v.sy = 0.7 * std::sin(angle);
    section.vertices.push_back(v);
    section.edges.push_back(Edge{i, (i + 1) % n, EdgeKind::sectionSide, 0});
  }
  section.faces.push_back(Face{0, 0, 1, 0, {}});
  return section;
}

}  // namespace

TEST_F(SceneTest, EveryCornerOfALargeSectionIsDrawn) {
  const Solid section = polygon(24);
  gselnormtran(pictureView);
  fillSection(program, section, 3, false);
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    SCOPED_TRACE("corner " + std::to_string(i));
    const auto [cx, cy] = pixelOf(section.vertices[i].sx, section.vertices[i].sy);
    int near = 0;
    // Looks at the 3 x 3 pixels around the corner, so rounding by one pixel does not matter.
    for (int x = cx - 1; x <= cx + 1; ++x)
      for (int y = cy - 1; y <= cy + 1; ++y) near += pixel(x, y) == 3 ? 1 : 0;
    EXPECT_GT(near, 0);
  }
}

TEST_F(SceneTest, AHighlightedFaceIsWalkedAlongItsRingInAnyOrder) {
  classify();
  Solid& solid = program.slots.workSolid;
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  const Face face = solid.faces[2];
  drawFaceHighlighted(solid, face, 5);
  const std::vector<std::uint8_t> drawn = platform.screen.pixels;
  EXPECT_GT(std::count(drawn.begin(), drawn.end(), 5), 100);
  // Drawing in colour 0 is the erase; it also empties the screen for the exact comparison with the
  // shuffled ring below.
  drawFaceHighlighted(solid, face, 0);
  EXPECT_EQ(platform.screen.pixels, before);

  // A ring kept as a set (after a split) gives the same outline.
  Face shuffled = face;
  // Entries 0 1 2 3 become 0 2 1 3, so neighbours in the list no longer adjoin on the face.
  std::swap(shuffled.ring[1], shuffled.ring[2]);
  drawFaceHighlighted(solid, shuffled, 5);
  EXPECT_EQ(platform.screen.pixels, drawn);
}

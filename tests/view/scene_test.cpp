/*
 * Draws the work solid and its section with drawSolid and checks the outcome in the screen's pixel
 * array, where each element is a colour index and 0 is the background. A test sets flags in
 * program.view and program.settings, calls classify() so that projection and edge kinds fit them,
 * draws, compares or counts pixels, and erases. The rounds of a test share one screen, so pixels
 * left by one round would spoil the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "program/transformations.h"
#include "scene_fixture.h"
#include "view/scene.h"

namespace {

struct Mode {
  const char* name;
  bool central, stereo;
};
// Stereo has the central flag on too; no mode pairs stereo with the parallel projection.
const Mode modes[] = {{"parallel", false, false}, {"central", true, false}, {"stereo", true, true}};

// Drops the counts and keeps the keys: {0: 900, 3: 40} becomes {0, 3}.
std::set<int> coloursOf(const std::map<int, int>& counts) {
  std::set<int> colours;
  for (const auto& [colour, count] : counts) colours.insert(colour);
  return colours;
}

}  // namespace

// Covers 3 modes x 2 x 2 x 2 settings x 3 views = 72 rounds, each compared with the same starting
// screen.
TEST_F(SceneTest, ErasingRestoresThePictureInEveryMode) {
  // Something outside the pictures, which neither drawing nor erasing may touch.
  gselnormtran(unitTransformation);
  gsetfillintstye(GSOLID);
  gsetfillcolour(4);
  gfillarea(std::vector<Gpoint>{{0, 0}, {0.15, 0}, {0.15, 0.1}, {0, 0.1}});
  // Taken with the filled mark already on the screen, so an erase that simply cleared everything
  // would fail the comparison.
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  for (const Mode& mode : modes) {
    for (const bool hatch : {false, true}) {
      for (const bool massiv : {false, true}) {
        for (const bool names : {false, true}) {
          for (int view : {1, 18, 19}) {
            SCOPED_TRACE(std::string(mode.name) + (hatch ? ", hatched" : "") +
                         (massiv ? ", Massiv" : "") + (names ? ", letters" : "") + ", view " +
                         std::to_string(view));
            program.view.centralView = mode.central;
            program.view.stereoView = mode.stereo;
            program.view.massive = massiv;
            program.settings.hatchSection = hatch;
            program.settings.showNames = names;
            classify();
            drawSolid(program, program.slots.workSolid, view);
            drawSolid(program, program.slots.section, view);
            // Without this a round that drew nothing would pass the check after erasing. ASSERT
            // stops at the first failure, since leftover pixels would make later rounds fail as
            // well.
            ASSERT_NE(platform.screen.pixels, before);
            eraseSolid(program, program.slots.section, view);
            eraseSolid(program, program.slots.workSolid, view);
            ASSERT_EQ(platform.screen.pixels, before);
          }
        }
      }
    }
  }
}

// The sets must match exactly, so a missing colour fails just as a stray one does. Names are
// switched on so that the letters' colours are counted too.
TEST_F(SceneTest, StereoDrawsOnlyInItsTwoColours) {
  program.settings.showNames = true;
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    program.view.centralView = mode.central;
    program.view.stereoView = mode.stereo;
    classify();
    drawSolid(program, program.slots.workSolid, pictureView);
    drawSolid(program, program.slots.section, pictureView);
    const std::set<int> expected = mode.stereo ? std::set<int>{0, 3, 5} : std::set<int>{0, 1, 2, 3};
    EXPECT_EQ(coloursOf(colourCounts()), expected);
    eraseSolid(program, program.slots.section, pictureView);
    eraseSolid(program, program.slots.workSolid, pictureView);
  }
}

TEST_F(SceneTest, HatchingFillsTheSectionExceptInTheRightHandView) {
  classify();
  for (int view : {1, 18, 19}) {
    SCOPED_TRACE("view " + std::to_string(view));
    int sectionPixels[2] = {0, 0};
    for (const int hatch : {0, 1}) {
      program.settings.hatchSection = hatch == 1;
      drawSolid(program, program.slots.section, view);
      // Only the section is drawn, so index 3 counts its pixels alone. The map is a temporary
      // copy, and [] gives 0 when the colour is absent.
      sectionPixels[hatch] = colourCounts()[3];
      eraseSolid(program, program.slots.section, view);
    }
    if (view == 19) {
      EXPECT_EQ(sectionPixels[1], sectionPixels[0]);
    } else {
      EXPECT_GT(sectionPixels[1], 2 * sectionPixels[0]);
    }
  }
}

// Compares the picture with massive off (drawn[0]) and on (drawn[1]), then rebuilds the second
// from the seen edges alone.
TEST_F(SceneTest, MassivLeavesOutTheHiddenEdgesInBothImages) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    program.view.centralView = mode.central;
    program.view.stereoView = mode.stereo;
    int drawn[2] = {0, 0};
    for (const int massiv : {0, 1}) {
      program.view.massive = massiv == 1;
      // Needed in each round: massive takes effect on the edges through their kind, which is
      // assigned here.
      classify();
      drawSolid(program, program.slots.workSolid, pictureView);
      drawn[massiv] = static_cast<int>(platform.screen.pixels.size()) - colourCounts()[0];
      eraseSolid(program, program.slots.workSolid, pictureView);
    }
    // Three hidden edges of the turned cube, dashed, in one or two images.
    EXPECT_LT(drawn[1], drawn[0]);
    // Without the hidden edges the picture is that of the seen edges alone.
    Solid seen = program.slots.workSolid;
    // The last classify() ran with massive on, so the hidden edges are now notDrawn. Erasing them
    // from a copy leaves the work solid whole for the next mode.
    std::erase_if(seen.edges, [](const Edge& e) { return e.kind == EdgeKind::notDrawn; });
    gselnormtran(pictureView);
    drawEdges(program, seen, 1);
    EXPECT_EQ(static_cast<int>(platform.screen.pixels.size()) - colourCounts()[0], drawn[1]);
    // Colour 0 paints the same edges back to background, so the next mode counts from an empty
    // picture.
    drawEdges(program, seen, 0);
  }
}

// Vertices and edges are present and names are on, so the empty face list alone must stop both
// lines and letters.
TEST_F(SceneTest, ASolidWithoutFacesDrawsNothing) {
  Solid empty;
  empty.vertices = program.slots.workSolid.vertices;
  empty.edges = program.slots.workSolid.edges;
  classify();
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  program.settings.showNames = true;
  drawSolid(program, empty, pictureView);
  EXPECT_EQ(platform.screen.pixels, before);
}

TEST_F(SceneTest, ASolidReachingBehindTheEyeDrawsAndErasesCleanly) {
  double nearest = 0;
  for (Vertex& v : program.slots.workSolid.vertices) {
    v.x *= 12, v.y *= 12, v.z *= 12;
    nearest = std::max(nearest, v.z);
  }
  // Guards the premise: a vertex with z beyond the eye distance makes the central divisor, eye
  // distance minus z, negative. With the eye at 16, z = 20 gives -4.
  ASSERT_GT(nearest, program.view.eyeDistance);
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    program.view.centralView = mode.central;
    program.view.stereoView = mode.stereo;
    classify();
    drawSolid(program, program.slots.workSolid, pictureView);
    EXPECT_NE(platform.screen.pixels, before);
    eraseSolid(program, program.slots.workSolid, pictureView);
    EXPECT_EQ(platform.screen.pixels, before);
  }
}

// Bewegen's plane steps and the command itself on the real kernel and screen, where the
// planes and coordinates they leave behind matter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/ansicht/turn_view.h"
#include "commands/ansicht/view_commands.h"
#include "commands/schnitt/cut_commands.h"
#include "commands/schnitt/move_cut.h"
#include "commands/schnitt/plane_steps.h"
#include "geometry/plane.h"
#include "section_views.h"
#include "solid_setup.h"
#include "test_solids.h"

namespace {

// The short pauses after S, F and each face-on step would take a key that follows at
// once: the scripts let time pass there.
const std::string keyboard = "mouse off\n";

// The axis-parallel cube (corners +-1) as the work solid, with a cut of the plane when
// one is given.
void placeCube(Program& program, const Face* cut = nullptr) {
  placeSolid(program, cube(), cut);
}

Face unitPlane(double a, double b, double c, double d) {
  Face plane{a, b, c, d, {}};
  normalizePlane(plane);
  return plane;
}

// The slot holds the plane and nothing else: no corners, sides or ring.
void expectPlaneOnly(const Solid& section) {
  ASSERT_EQ(section.faces.size(), 1u);
  EXPECT_TRUE(section.vertices.empty());
  EXPECT_TRUE(section.edges.empty());
  EXPECT_TRUE(section.faces.front().ring.empty());
}

}  // namespace

TEST_F(CommandTest, DefaultPlaneLeansTowardsTheViewerUnlessSenkrechtIsOn) {
  struct Row {
    const char* name;
    bool cutUpright;
    double b, c;
  };
  for (const Row& row : {Row{"Senkrecht off", false, 0.939693, 0.34202}, Row{"on", true, 0, 1}}) {
    SCOPED_TRACE(row.name);
    start(keyboard);
    placeCube(program());
    // A plane an earlier Ok kept without section is replaced, never added to.
    slots().section.faces.push_back(Face{1, 0, 0, 5, {}});
    program().settings.cutUpright = row.cutUpright;
    defaultCutPlane(program(), 0.05);
    ASSERT_EQ(slots().section.faces.size(), 1u);
    const Face& plane = slots().section.faces.front();
    EXPECT_EQ(plane.a, 0);
    EXPECT_EQ(plane.b, row.b);
    EXPECT_EQ(plane.c, row.c);
    EXPECT_EQ(plane.d, 0.05);
    EXPECT_GE(slots().section.vertices.size(), 4u);
  }
}

// A step moves the plane 0.15 towards (+1) or away from (-1) the viewer, whichever way
// its normal points; once it misses the solid it goes no further out, and comes back in.
TEST_F(CommandTest, StepsShiftByAHalfUnitAndStopOutside) {
  struct Row {
    const char* name;
    double c;  // the normal's z: towards the viewer when positive
  };
  for (const Row& row : {Row{"normal towards the viewer", 1}, Row{"normal away", -1}}) {
    SCOPED_TRACE(row.name);
    start(keyboard);
    const Face cut{0, 0, row.c, 0.5, {}};
    placeCube(program(), &cut);
    const Face& plane = slots().section.faces.front();
    const auto z = [&] { return plane.d * plane.c; };
    EXPECT_TRUE(stepCut(program(), false, 1));
    EXPECT_NEAR(z(), 0.5 * row.c + 0.15, 1e-12);
    EXPECT_TRUE(stepCut(program(), false, -1));
    const int outwards = row.c > 0 ? 1 : -1;
    int steps = 0;
    while (stepCut(program(), false, outwards)) ++steps;
    // 0.65, 0.8 and 0.95 meet the cube, 1.1 misses it.
    EXPECT_EQ(steps, 3);
    EXPECT_NEAR(z(), 1.1 * row.c, 1e-12);
    expectPlaneOnly(slots().section);
    EXPECT_FALSE(stepCut(program(), false, outwards));
    EXPECT_NEAR(z(), 1.1 * row.c, 1e-12);
    EXPECT_TRUE(stepCut(program(), false, -outwards));
    EXPECT_EQ(slots().section.vertices.size(), 4u);
  }
}

// A step through the centre keeps d non-negative by turning the normal round; the plane
// goes on the same way in space.
TEST_F(CommandTest, StepThroughTheCentreTurnsTheNormalRound) {
  start(keyboard);
  const Face cut{0, 0, 1, 0.05, {}};
  placeCube(program(), &cut);
  EXPECT_TRUE(stepCut(program(), false, -1));
  const Face& plane = slots().section.faces.front();
  EXPECT_EQ(plane.c, -1);
  EXPECT_NEAR(plane.d, 0.1, 1e-12);
  EXPECT_TRUE(stepCut(program(), false, -1));
  EXPECT_NEAR(plane.d, 0.25, 1e-12);
}

// A plane that only touches the solid, at a corner or along an edge, gives no section:
// the one or two corners found are not kept.
TEST_F(CommandTest, APlaneTouchingTheSolidLeavesNoCorners) {
  struct Row {
    const char* name;
    Face plane;
  };
  // Through the corner (1, 1, 1) and the edge x = y = 1.
  const Row rows[] = {
      {"at a corner", unitPlane(1, 1, 1, 3)},
      {"along an edge", unitPlane(1, 1, 0, 2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(keyboard);
    placeCube(program());
    slots().section.faces.assign(1, row.plane);
    EXPECT_FALSE(rebuildAndDrawSection(program()));
    expectPlaneOnly(slots().section);
    // Arriving there by a step of Bewegen: from 0.15 further in.
    slots().section.faces.front().d -= 0.15;
    ASSERT_TRUE(rebuildAndDrawSection(program()));
    EXPECT_FALSE(stepCut(program(), false, 1));
    expectPlaneOnly(slots().section);
  }
}

// Esc after moves and turns restores the cut bit for bit, ring included, from the backup;
// Return keeps the moved cut with a backup of the same shape.
TEST_F(CommandTest, BewegenUndoIsExactAndOkRenewsTheBackup) {
  const std::string moves = "key V\nkey Up\nkey Left\nkey PgDn\nkey R\nkey End\nkey V\n";
  for (const char* end : {"Esc", "Return"}) {
    SCOPED_TRACE(end);
    start(keyboard + moves + "key " + end + "\n");
    loadCube(true);
    const Solid before = slots().section;
    moveCut(program());
    const Solid& section = slots().section;
    if (std::string(end) == "Esc") {
      EXPECT_EQ(coordinatesOf(section), coordinatesOf(before));
      EXPECT_EQ(section.faces.front().ring, before.faces.front().ring);
      EXPECT_EQ(section.edges.size(), before.edges.size());
    } else {
      EXPECT_NE(coordinatesOf(section), coordinatesOf(before));
      EXPECT_EQ(coordinatesOf(slots().sectionBackup), coordinatesOf(section));
    }
  }
}

// Ok with the plane moved out of the solid keeps the bare plane in both slots alike; the
// next Bewegen starts afresh from the default plane, and Esc there leaves no cut at all,
// so that Größe and Drehen find both slots of one shape.
TEST_F(CommandTest, APlaneKeptOutsideTheSolidIsNoCut) {
  std::string twentyForward;
  for (int i = 0; i < 20; ++i) twentyForward += "key V\n";
  start(keyboard + twentyForward + "key Return\nkey Esc\nkey Up\nkey Esc\n");
  loadCube(true);
  moveCut(program());
  expectPlaneOnly(slots().section);
  expectPlaneOnly(slots().sectionBackup);
  moveCut(program());
  EXPECT_TRUE(slots().section.faces.empty());
  EXPECT_TRUE(slots().sectionBackup.faces.empty());
  turnView(program());
  EXPECT_TRUE(slots().section.faces.empty());
}

// Drehen: Esc gives solid and cut back bit for bit after turns and the face-on turn;
// Return keeps them turned together.
TEST_F(CommandTest, DrehenUndoIsExact) {
  for (const char* end : {"Esc", "Return"}) {
    SCOPED_TRACE(end);
    start(keyboard +
          "key Up\nkey Left\nkey S\nwait 200\nkey End\nkey R\nwait 5000\nkey Down\nkey " + end +
          "\n");
    loadCube(true);
    const std::vector<double> solid = coordinatesOf(slots().workSolid);
    const std::vector<double> section = coordinatesOf(slots().section);
    turnView(program());
    const bool undone = std::string(end) == "Esc";
    EXPECT_EQ(coordinatesOf(slots().workSolid) == solid, undone);
    EXPECT_EQ(coordinatesOf(slots().section) == section, undone);
  }
}

// After a plane kept outside the solid, Erzeugen answered "Nein" and then cancelled leaves
// no cut in either slot, and Größe finds them alike.
TEST_F(CommandTest, ErzeugenAfterAPlaneKeptOutsideLeavesBothSlotsAlike) {
  start("mouse on\n");
  loadCube(false);
  std::string clicks;
  for (int i = 0; i < 20; ++i) clicks += "click 20 -1.7 4.2\n";
  clicks += "click 20 -1.7 0.2\n";
  const std::vector<Vertex> face = faceCorners(slots().workSolid, frontFace(slots().workSolid));
  for (int i = 0; i < 3; ++i) {
    clicks += "click 1 " + std::to_string(face[static_cast<std::size_t>(i)].sx) + " " +
              std::to_string(face[static_cast<std::size_t>(i)].sy) + "\n";
  }
  clicks += "click 20 0.3 4.2\nclick 1 0 0 right\nclick 20 0.8 0.2\n";
  start("mouse on\n" + clicks);
  loadCube(false);
  moveCut(program());
  expectPlaneOnly(slots().section);
  std::vector<Vertex> picked;
  do {
    pickCutPoints(program(), picked);
  } while (!confirmCut(program(), picked));
  EXPECT_TRUE(slots().section.faces.empty());
  EXPECT_TRUE(slots().sectionBackup.faces.empty());
  resizeView(program());
}

// R in Drehen without a cutting plane turns nothing.
TEST_F(CommandTest, DrehenFaceOnWithoutACutDoesNothing) {
  start(keyboard + "key R\nwait 5000\nkey x\nkey Return\n");
  loadCube(false);
  const std::vector<double> solid = coordinatesOf(slots().workSolid);
  turnView(program());
  EXPECT_EQ(coordinatesOf(slots().workSolid), solid);
}

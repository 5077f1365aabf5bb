// The turns of section and solid, the face-on turn and the turn in the screen plane on
// the real kernel and screen, where the numbers they leave behind matter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "command_fixture.h"
#include "commands/common/face_on.h"
#include "commands/common/turning.h"
#include "geometry/rotation.h"

namespace {

// Virtual time for the short pauses of the turns.
constexpr const char* pauses = "mouse off\nwait 60000\n";

double distance(const Vertex& p, const Vertex& q) {
  return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z);
}

// The turn is rigid: every edge keeps its length, every plane its distance from the centre.
void expectSameShape(const Solid& before, const Solid& after) {
  ASSERT_EQ(before.vertices.size(), after.vertices.size());
  for (const Edge& e : before.edges) {
    EXPECT_NEAR(distance(after.vertices[e.v1], after.vertices[e.v2]),
                distance(before.vertices[e.v1], before.vertices[e.v2]), 1e-12);
  }
  for (std::size_t i = 0; i < after.faces.size(); ++i) {
    const Face& f = after.faces[i];
    EXPECT_NEAR(std::hypot(f.a, f.b, f.c), 1, 1e-12);
    EXPECT_EQ(f.d, before.faces[i].d);
  }
}

}  // namespace

TEST(Rotation, TurnsTheScreenAxesAsTheirMatricesSay) {
  const double s = std::sin(0.3);
  const double c = std::cos(0.3);
  struct Row {
    const char* name;
    Rotation m;
    Vertex in, out;
  };
  const Row rows[] = {
      {"x turns y towards -z", rotationAboutX(s, c), {0, 1, 0}, {0, c, -s}},
      {"y turns x towards z", rotationAboutY(s, c), {1, 0, 0}, {c, 0, s}},
      {"z turns x towards -y", rotationAboutZ(s, c), {1, 0, 0}, {c, -s, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid solid;
    solid.vertices.push_back(row.in);
    solid.faces.push_back(Face{row.in.x, row.in.y, row.in.z, 0.5, {}});
    rotateSolid(solid, row.m);
    EXPECT_NEAR(solid.vertices[0].x, row.out.x, 1e-15);
    EXPECT_NEAR(solid.vertices[0].y, row.out.y, 1e-15);
    EXPECT_NEAR(solid.vertices[0].z, row.out.z, 1e-15);
    EXPECT_NEAR(solid.faces[0].c, row.out.z, 1e-15);
    EXPECT_EQ(solid.faces[0].d, 0.5);
  }
}

TEST_F(CommandTest, FaceOnTurnBringsTheCutParallelToTheScreen) {
  for (const int animate : {0, 1}) {
    SCOPED_TRACE(animate);
    start(pauses);
    loadCube(true);
    const Solid solid = slots().workSolid;
    const Solid section = slots().section;
    const int steps =
        turnCutFaceOn(program(), {.withSolid = true, .view = pictureView, .redraw = animate == 1});
    const Face& plane = slots().section.faces.front();
    EXPECT_NEAR(plane.a, 0, 1e-12);
    EXPECT_NEAR(plane.b, 0, 1e-12);
    EXPECT_NEAR(plane.c, 1, 1e-12);
    for (const Vertex& v : slots().section.vertices) EXPECT_NEAR(v.z, plane.d, 1e-12);
    expectSameShape(solid, slots().workSolid);
    expectSameShape(section, slots().section);
    // The cut's normal (0.3, 0.2, 0.9) normalized leans 0.22 rad from z about x once its
    // x part is gone: one step, or twice the fewest steps of at most 0.4 rad.
    EXPECT_EQ(steps, animate == 1 ? 2 : 1);
  }
}

TEST_F(CommandTest, FaceOnTurnOfACutFacingTheViewerTurnsNothing) {
  start(pauses);
  loadCube(true);
  turnCutFaceOn(program(), {.withSolid = true, .view = pictureView, .redraw = false});
  const std::vector<double> solid = coordinatesOf(slots().workSolid);
  const std::vector<double> section = coordinatesOf(slots().section);
  EXPECT_EQ(turnCutFaceOn(program(), {.withSolid = true, .view = pictureView, .redraw = true}), 1);
  EXPECT_EQ(coordinatesOf(slots().workSolid), solid);
  EXPECT_EQ(coordinatesOf(slots().section), section);
}

TEST_F(CommandTest, TurnInTheScreenPlaneIsClockwiseForPositiveSine) {
  start("mouse off\n");
  Solid solid;
  solid.vertices.push_back(Vertex{0, 0, 0, 0.5, 0, 0});
  const double shape = program().view.pictureShape;
  turnInScreenPlane(program(), solid, 1, 0, noView, false);
  EXPECT_NEAR(solid.vertices[0].sx, 0, 1e-15);
  EXPECT_NEAR(solid.vertices[0].sy, -0.5 * shape, 1e-15);
}

TEST_F(CommandTest, SmallStepsSwitchBetweenTenAndOneDegree) {
  start(pauses);
  toggleSmallSteps(program());
  EXPECT_NEAR(program().turn.turnStep, std::numbers::pi / 180, 1e-15);
  EXPECT_EQ(smallStepsText(program()).back(), program().menu.onMark);
  toggleSmallSteps(program());
  EXPECT_NEAR(program().turn.turnStep, std::numbers::pi / 18, 1e-15);
  EXPECT_EQ(smallStepsText(program()), "S:schrittchen o");
}

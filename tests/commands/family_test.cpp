// Families of cuts on the real kernel and screen: the members generated from a plane, the
// choice of what a family starts from and of a member by clicks, and the command's ways
// out, where the planes and settings they leave behind matter.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/schnitt/family.h"
#include "commands/schnitt/family_base.h"
#include "commands/schnitt/family_graph.h"
#include "commands/schnitt/family_members.h"
#include "geometry/plane.h"
#include "section_views.h"
#include "solid_setup.h"
#include "test_solids.h"

namespace {

// The cube turned so that three faces look towards the eye.
Solid turnedCube() {
  return turned(cube(), 0.5, 0.7);
}

// The script line clicking at the picture position of a model point (parallel view).
std::string clickOn(const Program& program, const Vertex& v, const char* button = "") {
  std::ostringstream line;
  line << "click 1 " << program.view.viewScale * v.x << ' '
       << program.view.viewScale * program.view.pictureShape * v.y << button << "\n";
  return line.str();
}

// The plane's signed distance along z, for planes whose normal is +z or -z.
double heightOf(const Face& plane) {
  return plane.c * plane.d;
}

bool sameEnds(const FamilyAxis& axis, const Vertex& p, const Vertex& q) {
  return axis.first.x == p.x && axis.first.y == p.y && axis.first.z == p.z &&
         axis.second.x == q.x && axis.second.y == q.y && axis.second.z == q.z;
}

const Face cutAtHalf{0, 0, 1, 0.5, {}};

}  // namespace

// Shifted every 0.3 to the far side first (from the top face that misses at once), then
// the other way through the centre, as far as the planes meet the cube.
TEST_F(CommandTest, ShiftedFamilyRunsBothWaysThroughTheSolid) {
  struct Row {
    const char* name;
    double start;
    bool cut;  // a cut of the plane, or the plane alone (a face chosen)
    std::vector<double> heights;
  };
  const Row rows[] = {
      {"from the top face", 1, false, {1, 0.7, 0.4, 0.1, -0.2, -0.5, -0.8}},
      {"from a cut", 0.55, true, {0.55, 0.85, 0.25, -0.05, -0.35, -0.65, -0.95}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start("mouse off\n");
    const Face plane{0, 0, 1, row.start, {}};
    placeSolid(program(), cube(), row.cut ? &plane : nullptr);
    if (!row.cut) slots().section.faces.assign(1, plane);
    const std::vector<Face> planes = generateFamily(program(), std::nullopt);
    ASSERT_EQ(planes.size(), row.heights.size());
    const PlaneFamily family{planes.front(), std::nullopt};
    for (std::size_t i = 0; i < planes.size(); ++i) {
      EXPECT_NEAR(heightOf(planes[i]), row.heights[i], 1e-12) << i;
      EXPECT_GE(planes[i].d, 0);
      // The graph's parameter: the distance from the start along its normal.
      EXPECT_NEAR(memberParameter(family, planes[i]), row.heights[i] - row.start, 1e-12) << i;
    }
  }
}

// Turned about a side of the cut: every 0.2 radians up to 3.0, each member holding the
// axis; fifteen members and the cut itself.
TEST_F(CommandTest, TurnedFamilyHoldsItsAxisUpToHalfATurn) {
  start("mouse off\n");
  placeSolid(program(), cube(), &cutAtHalf);
  const FamilyAxis axis{point(1, -1, 0.5), point(1, 1, 0.5)};
  const std::vector<Face> planes = generateFamily(program(), axis);
  ASSERT_EQ(planes.size(), 16u);
  const PlaneFamily family{planes.front(), TurnAxis{axis.first, axis.second}};
  for (std::size_t k = 0; k < planes.size(); ++k) {
    SCOPED_TRACE(k);
    const double angle = 0.2 * static_cast<double>(k);
    // About +y, counter-clockwise seen from the second end: z turns towards x.
    EXPECT_NEAR(std::abs(planes[k].a * std::sin(angle) + planes[k].c * std::cos(angle)), 1, 1e-12);
    EXPECT_TRUE(pointInPlane(axis.first, planes[k], 1e-12));
    EXPECT_TRUE(pointInPlane(axis.second, planes[k], 1e-12));
    // The graph's parameter: the angle in degrees, as the area curve turns its planes.
    EXPECT_NEAR(memberParameter(family, planes[k]), angle * 180 / std::numbers::pi, 1e-9);
  }
}

// An axis off the cutting plane, along the body diagonal through the corner the cut is
// near: every turned plane only touches that corner. The family still ends after its last
// angle, with the starting plane alone, and no touching corner is kept.
TEST_F(CommandTest, TurnedFamilyEndsAfterItsLastAngleWhenNoPlaneMeetsTheSolid) {
  start("mouse off\n");
  const double r3 = std::sqrt(3.0);
  const Face nearCorner{1 / r3, 1 / r3, 1 / r3, r3 - 0.3, {}};
  placeSolid(program(), cube(), &nearCorner);
  const FamilyAxis diagonal{point(1, 1, 1), point(-1, -1, -1)};
  EXPECT_EQ(generateFamily(program(), diagonal).size(), 1u);
  EXPECT_TRUE(slots().section.vertices.empty());
}

// The axis of a turned family of a cut: a side of the section when both points lie on it
// (its corners included), otherwise the two points; no point on a side, both points
// inside one face, is no common side.
TEST_F(CommandTest, AxisOfTheCutIsASideHoldingBothPoints) {
  start("mouse on\n");
  const Solid solid = turnedCube();
  const Face cut = [] {
    Face plane{0.3, 0.2, 0.9, 0.3, {}};
    normalizePlane(plane);
    return plane;
  }();
  const Solid section = sectionOf(solid, cut);
  const auto [p, q] = visibleSide(section, solid);
  const std::vector<Vertex> front = faceCorners(solid, frontFace(solid));
  const Vertex centre = mix(front[0], front[2], 0.5);
  const Vertex inside1 = mix(centre, front[0], 0.3), inside2 = mix(centre, front[1], 0.3);
  struct Row {
    const char* name;
    Vertex first, second;
    bool side;
  };
  const Row rows[] = {
      {"points on a side", mix(p, q, 0.3), mix(p, q, 0.7), true},
      {"the side's corners", p, q, true},
      {"points inside a face", inside1, inside2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start("mouse on\n" + clickOn(program(), row.first) + clickOn(program(), row.second));
    placeSolid(program(), solid, &cut);
    program().view.massive = true;
    program().settings.pointsOnEdges = false;
    std::optional<FamilyAxis> axis;
    ASSERT_TRUE(chooseFamilyBase(program(), FamilyKind::turned, axis));
    ASSERT_TRUE(axis);
    EXPECT_EQ(sameEnds(*axis, p, q), row.side);
    if (!row.side) {
      EXPECT_NEAR(axis->first.x, row.first.x, 0.02);
      EXPECT_NEAR(axis->second.y, row.second.y, 0.02);
    }
    EXPECT_EQ(coordinatesOf(slots().section), coordinatesOf(section));
  }
}

// Without a cut an edge gives the axis, ordered so that the face turns into the solid
// first: on a cube the seven members below a quarter turn, the later planes only touching
// the edge. A click inside the face, on no edge, is asked again.
TEST_F(CommandTest, AxisOfAnEdgeTurnsItsFaceIntoTheSolidFirst) {
  start("mouse on\n");
  const Solid solid = turnedCube();
  // An edge between two faces seen from the front.
  const std::vector<Vertex> front = faceCorners(solid, frontFace(solid));
  std::string clicks;
  for (std::size_t i = 0; i < front.size(); ++i) {
    const Vertex& p = front[i];
    const Vertex& q = front[(i + 1) % front.size()];
    const Vertex m = mix(p, q, 0.5);
    int seen = 0;
    for (const Face& face : solid.faces) {
      if (face.c > 0.1 && pointInPlane(m, face, 1e-9)) ++seen;
    }
    if (seen == 2) {
      clicks = clickOn(program(), mix(mix(front[0], front[2], 0.5), m, 0.5)) +
               clickOn(program(), mix(p, q, 0.4));
      break;
    }
  }
  ASSERT_FALSE(clicks.empty());
  start("mouse on\n" + clicks);
  placeSolid(program(), solid);
  program().view.massive = true;
  program().settings.pointsOnEdges = false;
  std::optional<FamilyAxis> axis;
  ASSERT_TRUE(chooseFamilyBase(program(), FamilyKind::turned, axis));
  ASSERT_TRUE(axis);
  ASSERT_EQ(slots().section.faces.size(), 1u);
  EXPECT_TRUE(pointInPlane(axis->first, slots().section.faces.front(), 1e-12));
  EXPECT_TRUE(pointInPlane(axis->second, slots().section.faces.front(), 1e-12));
  EXPECT_EQ(generateFamily(program(), axis).size(), 8u);
}

// A member is chosen by a click on its outline: the first plane holding the point. A
// click on no member chooses none; the right button cancels.
TEST_F(CommandTest, MemberChosenByAClickOnItsOutline) {
  start("mouse on\n");
  const Solid solid = turnedCube();
  const Face& top = frontFace(solid);
  const Face member{top.a, top.b, top.c, top.d - 0.6, {}};
  const auto [p, q] = visibleSide(sectionOf(solid, member), solid);
  const std::string onOutline = clickOn(program(), mix(p, q, 0.5));
  start("mouse on\n" + onOutline + onOutline + "click 1 0 0 right\n");
  placeSolid(program(), solid);
  program().view.massive = true;
  program().settings.pointsOnEdges = false;
  const auto shifted = [&](double by) { return Face{top.a, top.b, top.c, top.d - by, {}}; };
  EXPECT_TRUE(chooseFamilyMember(program(), {shifted(0.3), shifted(0.9)}));
  EXPECT_TRUE(slots().section.faces.empty());
  EXPECT_TRUE(chooseFamilyMember(program(), {shifted(0.9), member, shifted(0.61)}));
  ASSERT_EQ(slots().section.faces.size(), 1u);
  EXPECT_EQ(slots().section.faces.front().d, member.d);
  EXPECT_TRUE(slots().section.faces.front().ring.empty());
  EXPECT_FALSE(chooseFamilyMember(program(), {member}));
}

// Every way out of Schar gives back the settings it changed; Esc brings back the cut
// exactly, ring included; a chosen member is the cut, with a backup of its shape.
TEST_F(CommandTest, ScharRestoresSettingsAndTheCutOnEveryWayOut) {
  start("mouse on\n");
  const Solid solid = turnedCube();
  Face cut{0.3, 0.2, 0.9, 0.3, {}};
  normalizePlane(cut);
  Face shifted = cut;
  shifted.d += 0.3;
  const auto [p, q] = visibleSide(sectionOf(solid, shifted), solid);
  const std::string drehen = "click 20 -1.5 4.2\n", verschieben = "click 20 -1.5 3.2\n";
  const std::string cancel = "click 1 0 0 right\n";
  struct Row {
    const char* name;
    std::string script;
    double d;  // of the cut afterwards
  };
  const Row rows[] = {
      {"Esc at the kind", "click 20 0 4 right\n", cut.d},
      {"Esc at the axis", drehen + cancel, cut.d},
      {"Esc at the member", verschieben + cancel, cut.d},
      {"a member chosen", verschieben + clickOn(program(), mix(p, q, 0.5)), shifted.d},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start("mouse on\n" + row.script);
    placeSolid(program(), solid, &cut);
    program().settings.hatchSection = true;
    const Solid before = slots().section;
    showFamily(program());
    EXPECT_TRUE(program().settings.hatchSection);
    EXPECT_TRUE(program().settings.pointsOnEdges);
    EXPECT_FALSE(program().view.massive);
    const Solid& section = slots().section;
    ASSERT_FALSE(section.vertices.empty());
    EXPECT_EQ(coordinatesOf(slots().sectionBackup), coordinatesOf(section));
    EXPECT_NEAR(section.faces.front().d, row.d, 1e-12);
    if (row.d == cut.d) {
      EXPECT_EQ(coordinatesOf(section), coordinatesOf(before));
      EXPECT_EQ(section.faces.front().ring, before.faces.front().ring);
    }
  }
}

// Größe, the projection switches and the eye distance on the real kernel and screen,
// where the numbers they leave behind matter: coordinates, flags, marks, distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/ansicht/view_commands.h"

namespace {

// The largest distance of a corner from the plane z = 0, before or behind it; 0 for a solid
// without vertices.
double largestAbsZ(const Solid& solid) {
  double z = 0;
  for (const Vertex& v : solid.vertices) z = std::max(z, std::abs(v.z));
  return z;
}

// Vertices and plane distances multiplied by factor, plane normals kept.
void expectScaled(const Solid& original, const Solid& now, double factor) {
  // The sizes must agree before the loops index both solids. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  ASSERT_EQ(original.vertices.size(), now.vertices.size());
  ASSERT_EQ(original.faces.size(), now.faces.size());
  for (std::size_t i = 0; i < now.vertices.size(); ++i) {
    EXPECT_NEAR(now.vertices[i].x, original.vertices[i].x * factor, 1e-12);
    EXPECT_NEAR(now.vertices[i].y, original.vertices[i].y * factor, 1e-12);
    EXPECT_NEAR(now.vertices[i].z, original.vertices[i].z * factor, 1e-12);
  }
  for (std::size_t i = 0; i < now.faces.size(); ++i) {
    EXPECT_EQ(now.faces[i].c, original.faces[i].c);
    // In a*x + b*y + c*z = d, points multiplied by factor multiply d by it too while the unit
    // normal stays: d = 1 becomes 1.05 after one step of Größer.
    EXPECT_NEAR(now.faces[i].d, original.faces[i].d * factor, 1e-12);
  }
}

// Every corner of the section on its cutting plane.
void expectCornersOnPlane(const Solid& section) {
  const Face& plane = section.faces.front();
  for (const Vertex& v : section.vertices) {
    EXPECT_NEAR(plane.a * v.x + plane.b * v.y + plane.c * v.z, plane.d, 1e-9);
  }
}

}  // namespace

// Scales step by step until scaleScene refuses, then checks from both sides that it refused at the
// right step: the size reached is within the limit, and one more step would have passed it.
TEST_F(CommandTest, ScalingStopsAtTheSlabAndNearTheCentre) {
  struct Row {
    const char* name;
    int direction;
  };
  for (const Row& row : {Row{"Größer", 1}, Row{"Kleiner", -1}}) {
    SCOPED_TRACE(row.name);
    start("mouse off\n");
    loadCube(true);
    // The bound of 1000 ends the loop even if no step is ever refused; more than 10 steps show
    // that the limit was not met at the start.
    int steps = 0;
    while (steps < 1000 && scaleScene(program(), row.direction)) ++steps;
    EXPECT_GT(steps, 10);
    const Solid atLimit = slots().workSolid;
    const double z = largestAbsZ(atLimit);
    const double d = atLimit.faces.front().d;
    // Growing is limited by the depth of the corners, shrinking by the distance of the first face.
    // A depth of 4.9 may stay, since 4.9 * 1.05 = 5.145 is over 5; a distance of 0.0103 may stay,
    // since 0.0103 * 0.95 = 0.0098 is under 0.01.
    if (row.direction > 0) {
      EXPECT_LE(z, 5.0);
      EXPECT_GT(z * 1.05, 5.0);
    } else {
      EXPECT_GE(d, 0.01);
      EXPECT_LT(d * 0.95, 0.01);
    }
    // A refused step changes nothing; the section was scaled along all the way.
    EXPECT_FALSE(scaleScene(program(), row.direction));
    EXPECT_EQ(coordinatesOf(slots().workSolid), coordinatesOf(atLimit));
    expectCornersOnPlane(slots().section);
    // The ratio of the two distances does not depend on the number of steps, so it must equal that
    // of the backups, which still have the loaded size.
    EXPECT_NEAR(slots().section.faces.front().d / d,
                slots().sectionBackup.faces.front().d / slots().solidBackup.faces.front().d, 1e-9);
    // Closes GKS so that start can open it again for the next row.
    gemergencyclosegks();
  }
}

// Ok keeps the size, Undo restores the coordinates of the start exactly, and the picture.
TEST_F(CommandTest, SizeDialog) {
  // A factor of exactly 1 also selects the strict check below: equal coordinates and an equal
  // picture, not just nearly equal ones.
  struct Row {
    const char* name;
    std::string script;
    double factor;
  };
  // Steps multiply, so one up and one down give 1.05 * 0.95 = 0.9975 and not the old size. The Esc
  // row stands at about 1.155 before it is undone, and scaling back by steps could not reach the
  // start exactly.
  const Row rows[] = {
      {"Esc after several steps", "mouse off\nkey Up\nkey Up\nkey Up\nkey Down\nkey Up\nkey Esc\n",
       1},
      {"Return keeps", "mouse off\nkey Up\nkey Up\nkey Return\n", 1.05 * 1.05},
      {"other keys ignored", "mouse off\nkey x\nkey Left\nkey Down\nkey Return\n", 0.95},
      {"Größer, Größer, Undo", "mouse on\nclick 20 0 4.3\nclick 20 0 4.3\nclick 20 1 0.3\n", 1},
      {"Größer, Kleiner, Ok", "mouse on\nclick 20 0 4.3\nclick 20 0 3.3\nclick 20 -1.5 0.3\n",
       1.05 * 0.95},
      {"left of Kleiner shrinks too", "mouse on\nclick 20 -1.5 3.3\nclick 20 -1.5 0.3\n", 0.95},
      {"between the lines nothing", "mouse on\nclick 20 0 6.3\nclick 20 -1.5 0.3\n", 1},
      {"right button undoes", "mouse on\nclick 20 0 4.3\nclick 20 0 4 right\n", 1},
      {"the entry box above is no button",
       "mouse on\nclick 12 0.5 0.1\nclick 20 0 4.3\nclick 20 -1.5 0.3\n", 1.05},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(row.script);
    loadCube(true);
    choose(3, 1);
    const Solid solid = slots().workSolid;
    const Solid section = slots().section;
    // Taken after the menu choice and just before the dialog, so that a difference can only come
    // from the dialog.
    const std::vector<std::uint8_t> picture = pictureArea(screen());
    resizeView(program());
    if (row.factor == 1) {
      EXPECT_EQ(coordinatesOf(slots().workSolid), coordinatesOf(solid));
      EXPECT_EQ(coordinatesOf(slots().section), coordinatesOf(section));
      EXPECT_TRUE(pictureArea(screen()) == picture);
    } else {
      expectScaled(solid, slots().workSolid, row.factor);
      expectScaled(section, slots().section, row.factor);
    }
    gemergencyclosegks();
  }
}

// The distance starts at 16 and changes by 0.5 a step. Going closer ends at 3, going away ends at
// 15, so the start value itself is reached again only by Undo.
TEST_F(CommandTest, EyeDistanceDialog) {
  // From 16 down to 3 takes 26 steps of 0.5; the last four of the 30 keys press against the limit.
  const std::string ups30 = [] {
    std::string keys;
    for (int i = 0; i < 30; ++i) keys += "key Up\n";
    return keys;
  }();
  const std::string closer = "click 20 -1.5 4.3\n";  // the arrow of Näher ran
  struct Row {
    const char* name;
    std::string script;
    // The distances are multiples of 0.5, which a float holds exactly, so they can be compared
    // with EXPECT_EQ.
    float distance;
  };
  const Row rows[] = {
      {"Näher ran twice", "mouse off\nkey Up\nkey Up\nkey Return\n", 15.0f},
      {"Esc gives the start value", "mouse off\nkey Up\nkey Up\nkey Esc\n", 16.0f},
      {"Weiter weg from the start does nothing", "mouse off\nkey Down\nkey Return\n", 16.0f},
      {"Weiter weg stops at 15",
       "mouse off\nkey Up\nkey Up\nkey Up\nkey Down\nkey Down\n"
       "key Down\nkey Return\n",
       15.0f},
      {"Näher ran stops at 3", "mouse off\n" + ups30 + "key Return\n", 3.0f},
      {"and goes back from there", "mouse off\n" + ups30 + "key Down\nkey Return\n", 3.5f},
      {"by mouse: Näher ran twice, Ok", "mouse on\n" + closer + closer + "click 20 -1.5 0.3\n",
       15.0f},
      {"by mouse: Undo", "mouse on\n" + closer + "click 20 1 0.3\n", 16.0f},
      {"by mouse: Weiter weg after Näher ran",
       "mouse on\n" + closer + closer + closer + "click 20 -1.5 3.3\nclick 20 -1.5 0.3\n", 15.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(row.script);
    loadCube(true);
    choose(3, 4);
    // The central projection is set before the picture is taken, so the picture compared below is
    // the central one at distance 16.
    setCentral(program());
    const std::vector<std::uint8_t> picture = pictureArea(screen());
    adjustEyeDistance(program());
    EXPECT_EQ(program().view.eyeDistance, row.distance);
    // Only the rows that end at the start distance must show the old picture again.
    if (row.distance == 16.0f) {
      EXPECT_TRUE(pictureArea(screen()) == picture);
    }
    gemergencyclosegks();
  }
}

// Each switch from each projection: the flags of the new one, and its mark alone on.
TEST_F(CommandTest, ProjectionSwitches) {
  // The flags are not exclusive: Stereo sets centralView as well, so a switch to Zentral has to
  // clear stereoView and one to Parallel has to clear both.
  struct Switch {
    const char* name;
    void (*command)(Program&);
    int entry;
    bool centralView, stereoView;
  };
  const Switch switches[] = {{"Parallel", setParallel, 3, false, false},
                             {"Zentral", setCentral, 4, true, false},
                             {"Stereo", setStereo, 5, true, true}};
  // Nine pairs, including each switch after itself, which must leave its mark on and not toggle
  // it.
  for (const Switch& from : switches) {
    for (const Switch& to : switches) {
      SCOPED_TRACE(std::string(from.name) + " then " + to.name);
      start("mouse off\n");
      loadCube(true);
      for (const Switch* s : {&from, &to}) {
        choose(3, s->entry);
        s->command(program());
      }
      EXPECT_EQ(program().view.centralView, to.centralView);
      EXPECT_EQ(program().view.stereoView, to.stereoView);
      const MenuState& menu = program().menu;
      for (int entry = 3; entry <= 5; ++entry) {
        // The mark is the tenth character, after the name filled up to nine: in "Parallel o" index
        // 9 is the o.
        EXPECT_EQ(menu.menuTexts[2][entry][9], entry == to.entry ? menu.onMark : menu.offMark)
            << "entry " << entry;
      }
      gemergencyclosegks();
    }
  }
}

// Without a solid the dialogs return at once (the script has no key for them).
TEST_F(CommandTest, DialogsWithoutASolid) {
  start("mouse off\n");
  resizeView(program());
  adjustEyeDistance(program());
  choose(3, 5);
  // Unlike the two dialogs, the switch still takes effect with no solid loaded: the flag is set
  // for whatever is drawn later.
  setStereo(program());
  EXPECT_TRUE(program().view.stereoView);
}

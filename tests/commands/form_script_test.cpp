// Schnitt > Form as the user meets it: the real program run headless on the cube of edge 2,
// checked through the measures it writes, the .p files saved before and after it, the
// picture, and the PostScript file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cube_session.h"
#include "geometry/measures.h"
#include "geometry/section.h"
#include "screen_layout.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;

const std::string form = "key f\n";
// Lets the face-on turn run its steps (each pauses 200 ms), then leaves Form.
const std::string turnAndLeave = "wait 5000\nkey Return\n";

// The cut of the plane on the cube, as the program computes it.
Solid sectionOf(const Face& plane) {
  Solid section;
  section.faces.push_back(plane);
  EXPECT_TRUE(computeSection(section, cube(), tolerance));
  return section;
}

// The area of the section polygon by Newell's formula, in the units shown.
double shownArea(const Solid& section) {
  double x = 0, y = 0, z = 0;
  const std::vector<Vertex>& c = section.vertices;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vertex& p = c[i];
    const Vertex& q = c[(i + 1) % c.size()];
    x += (p.y - q.y) * (p.z + q.z);
    y += (p.z - q.z) * (p.x + q.x);
    z += (p.x - q.x) * (p.y + q.y);
  }
  return std::sqrt(x * x + y * y + z * z) / 2 * areaScale;
}

std::string measureLine(int line, const char* label, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "text 20 -1.8 %d 2 \"%s%.1f\"", 8 - line, label, value);
  return text;
}

std::vector<Rgb> pictureOf(const CubeSession& session, const std::string& name) {
  return insideFrame(readSnapshot(session.dir / (name + ".png")));
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(Form, ShowsVolumeSurfaceAndTheSectionsArea) {
  struct Row {
    std::string name;
    std::optional<Face> cut;
  };
  const std::vector<Row> rows = {
      {"no cut", std::nullopt},
      {"square", planeThrough(0, 0, 1, 0.5)},
      {"hexagon", planeThrough(1, 1, 1, 0)},
      {"pentagon", planeThrough(1, 2, 3, 0.5)},
      {"triangle at a corner", planeThrough(-1, 1, 1, 1.3)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CubeSession session(row.cut);
    const ProgramRun& run = session.start(false, form + turnAndLeave);
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"RI: 61.7\""), 1);
    EXPECT_EQ(countWith(run, "text 20 -1.8 4 2 \"OF: 93.7\""), 1);
    if (row.cut) {
      EXPECT_EQ(countWith(run, measureLine(5, "SF: ", shownArea(sectionOf(*row.cut)))), 1);
      EXPECT_EQ(countWith(run, "text 20 -1.8 2 2 \"Fläche drehen:\""), 1);
    } else {
      EXPECT_EQ(countWith(run, "SF: "), 0);
      EXPECT_EQ(countWith(run, "Fläche drehen:"), 0);
    }
  }
}

// Turned face-on and further in its view, the cut comes back as it was: saved before and
// after, the files are the same, and so is the picture.
TEST(Form, LeavesTheSolidAndTheCutAsTheyWere) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "keys");
    CubeSession session(planeThrough(1, 2, 3, 0.5));
    // With a mouse the turn buttons are "Links" and "Rechts" on line 7, "Ok" on line 8.
    const std::string turns = mouse ? "click 20 -1.5 1.2\nwait 300\nclick 20 0.5 1.2\nwait 300\n"
                                      "click 20 0.5 1.2\nwait 300\nclick 20 -1.5 0.2\n"
                                    : "key PgDn\nwait 300\nkey PgDn\nwait 300\nkey End\nwait 300\n"
                                      "key Return\n";
    session.start(mouse, saveAs(mouse, "before", true) + "snapshot before.png\n" +
                             (mouse ? "click 11 0 0\nwait 5000\n" : form + "wait 5000\n") + turns +
                             "snapshot after.png\n" + saveAs(mouse, "after", true));
    EXPECT_EQ(session.textOf("after.p"), session.textOf("before.p"));
    EXPECT_FALSE(session.textOf("before.p").empty());
    EXPECT_EQ(pictureOf(session, "after"), pictureOf(session, "before"));
  }
}

// A cut facing the viewer needs no turning step, so a Return right after Form is not taken
// by the pause of a step: it ends Form at once. An oblique cut turns, and the same Return
// only shortens a step.
TEST(Form, ACutFacingTheViewerTurnsInNoSteps) {
  struct Row {
    std::string name;
    Face cut;
    bool ended;
  };
  for (const Row& row : {Row{"facing", planeThrough(0, 0, 1, 0.5), true},
                         Row{"oblique", planeThrough(1, 2, 3, 0.5), false}}) {
    SCOPED_TRACE(row.name);
    CubeSession session(row.cut);
    session.start(false, "snapshot before.png\n" + form + "key Return\nsnapshot after.png\n");
    EXPECT_EQ(pictureOf(session, "after") == pictureOf(session, "before"), row.ended);
  }
}

// With PostScript writing on, Form's page holds the solid and the cut of the left view and
// the final face-on section: none of the turning steps.
TEST(Form, OnlyTheFinalFaceOnSectionReachesThePostScriptFile) {
  const Face cut = planeThrough(1, 2, 3, 0.5);
  CubeSession session(cut);
  session.setup.args = {"/P"};
  session.start(false, "key Alt-P\nwait 300\n" + form + turnAndLeave);
  const std::string text = session.textOf("re.va");
  const std::string pageEnd = "copypage erasepage\n";
  // Writing goes on after loading: Form's page is the first, the picture after it the second.
  const std::size_t first = text.find(pageEnd);
  ASSERT_NE(text.find(pageEnd, first + 1), std::string::npos);
  const std::string formPage = text.substr(0, first);
  const int corners = static_cast<int>(sectionOf(cut).vertices.size());
  EXPECT_EQ(count(formPage, "\nN "), 12 + 2 * corners);
}

// A cutting plane kept outside the solid (Bewegen with Ok after the plane has left it) is
// no cut, for every command: the real program run headless on the cube of edge 2, checked
// through the prompt texts and the .p files the run writes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cube_session.h"
#include "model/work_file.h"
#include "test_solids.h"

namespace {

// A cut leaning towards the viewer, at 0.5 from the centre, moved six steps of 0.15 on:
// at 1.4 it lies outside the cube, which reaches 3 / sqrt(5) = 1.342 along its normal.
const Face leaning = planeThrough(0, 1, 2, 0.5);

std::string sixTimes(const std::string& step) {
  std::string steps;
  for (int i = 0; i < 6; ++i) steps += step;
  return steps;
}

// Schnitt > Bewegen, six steps forward, Ok; by keys or by the buttons.
const std::string moveOut = "key b\n" + sixTimes("key V\n") + "key Return\n";
const std::string moveOutByMouse =
    "click 9 0 0\n" + sixTimes("click 20 -1.7 4.2\n") + "click 20 -1.7 0.2\n";

// The question is traced once, when it is erased.
const std::string askedWithCut = "\" Mit Schnitt?\"";

// From the Schnitt menu: Ansicht > Drehen, R, Return; by keys or by the buttons.
const std::string drehenWithR = "key Right\nkey d\nkey R\nwait 5000\nkey Return\nkey Left\n";
const std::string drehenWithRByMouse =
    "click 4 0 0\nclick 8 0 0\nclick 20 -1.7 3.2\nwait 5000\nclick 20 -1.7 0.2\nclick 3 0 0\n";

bool holdsCutLine(const CubeSession& session, const std::string& fileName) {
  Solid solid, section;
  EXPECT_TRUE(readWorkFile(session.dir / fileName, solid, section)) << fileName;
  return !section.faces.empty();
}

}  // namespace

// Speichern does not ask " Mit Schnitt?" and writes no cut line.
TEST(PlaneOutside, SpeichernAsksNothingAndWritesNoCut) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "keys");
    CubeSession session(leaning);
    const std::string& out = mouse ? moveOutByMouse : moveOut;
    const ProgramRun& run = session.start(mouse, out + saveAs(mouse, "ohne", false));
    EXPECT_EQ(countWith(run, askedWithCut), 1);  // when the cube was loaded
    EXPECT_FALSE(holdsCutLine(session, "ohne.p"));
  }
}

// Drehen offers no "R: Schnitt senkrecht", and R turns nothing.
TEST(PlaneOutside, DrehenOffersNoFaceOnTurn) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "keys");
    CubeSession session(leaning);
    const std::string& out = mouse ? moveOutByMouse : moveOut;
    const ProgramRun& run = session.start(mouse, out + saveAs(mouse, "vorher", false) +
                                                     (mouse ? drehenWithRByMouse : drehenWithR) +
                                                     saveAs(mouse, "danach", false));
    EXPECT_EQ(countWith(run, "\"R: Schnitt\""), 0);
    EXPECT_EQ(countWith(run, "\"Schnitt  senkr.\""), 0);
    EXPECT_FALSE(session.textOf("vorher.p").empty());
    EXPECT_EQ(session.textOf("danach.p"), session.textOf("vorher.p"));
  }
}

// The other commands take the plane for no cut, as they take a missing one.
TEST(PlaneOutside, EveryOtherCommandSeesNoCut) {
  struct Row {
    const char* name;
    std::string script;                              // from the Schnitt menu
    std::vector<std::pair<std::string, int>> texts;  // shown so many times
  };
  const std::vector<Row> rows = {
      {"Löschen", "key l\n", {{"\"Schnitt löschen?\"", 0}}},
      {"Form", "key f\nkey Return\n", {{"\"RI: ", 1}, {"\"SF: ", 0}}},
      {"Ausführen", "key a\n", {{"\"Wähle einen der\"", 0}}},
      {"Schar", "key s\nkey d\nkey Esc\n", {{"\"Welche Kante?\"", 1}, {"\"Wähle für eine\"", 0}}},
      {"Erzeugen", "key e\nkey Esc\n", {{"\"Wähle 3 Punkte\"", 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CubeSession session(leaning);
    const ProgramRun& run = session.start(false, moveOut + row.script);
    for (const auto& [text, times] : row.texts) EXPECT_EQ(countWith(run, text), times) << text;
  }
}

// Bewegen starts afresh from the default plane.
TEST(PlaneOutside, BewegenStartsFromTheDefaultPlane) {
  CubeSession session(leaning);
  session.start(false, moveOut + "key b\nkey Return\n" + saveAs(false, "neu", true));
  Solid solid, section;
  ASSERT_TRUE(readWorkFile(session.dir / "neu.p", solid, section));
  ASSERT_EQ(section.faces.size(), 1u);
  EXPECT_NEAR(section.faces.front().b, 0.939693, 1e-6);
  EXPECT_NEAR(section.faces.front().c, 0.34202, 1e-6);
  EXPECT_NEAR(section.faces.front().d, 0.05, 1e-6);
}

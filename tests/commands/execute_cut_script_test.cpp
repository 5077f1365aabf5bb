// Schnitt > Ausführen and Extras > Undo as the user meets them: the real program run
// headless on the cube of edge 2 with the cut z = 0.5, checked through the prompt texts
// and the .p files the run writes (the rest, and the kept part saved afterwards).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube_session.h"
#include "geometry/measures.h"
#include "model/work_file.h"
#include "test_solids.h"

namespace {

// The part behind the cut (z <= 0.5) has 6 of the cube's 8 units of volume.
const Face middle = planeThrough(0, 0, 1, 0.5);
constexpr double behindVolume = 6 * volumeScale;
constexpr double frontVolume = 2 * volumeScale;
// .p files hold six decimals.
constexpr double fileEps = 1e-4;

// The question is traced once, when it is erased.
const std::string askedWithCut = "\" Mit Schnitt?\"";

std::string ausfuehren(bool mouse) {
  return mouse ? "click 12 0 0\n" : "key a\n";
}

std::string choose(bool mouse, bool left) {
  if (mouse) return left ? "click 18 0 0\n" : "click 19 0 0\n";
  return std::string(left ? "" : "key Right\n") + "key Return\n";
}

// The answers to "Rest speichern?" on line 6: the buttons "Ja ", "    Nein ", "Undo".
std::string restYes(bool mouse) {
  return mouse ? "click 20 -1.7 2.2\n" : "key j\n";
}
std::string restUndo(bool mouse) {
  return mouse ? "click 20 1.0 2.2\n" : "key u\n";
}

}  // namespace

TEST(Ausfuehren, KeepsThePartChosenByMouseOrKeysAndSavesTheRest) {
  struct Row {
    std::string name;
    bool mouse, left;
  };
  for (const Row& row : {Row{"mouse, left", true, true}, Row{"mouse, right", true, false},
                         Row{"keys, left", false, true}, Row{"keys, right", false, false}}) {
    SCOPED_TRACE(row.name);
    CubeSession session(middle);
    const ProgramRun& run = session.start(
        row.mouse, ausfuehren(row.mouse) + choose(row.mouse, row.left) + restYes(row.mouse) +
                       "type rest\nkey Return\n" + saveAs(row.mouse, "kept", false));
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"Wähle einen der\""), 1);
    EXPECT_EQ(countWith(run, "text 20 -1.8 3 2 \"←/→ und Return\""), row.mouse ? 0 : 1);
    EXPECT_EQ(countWith(run, "text 20 -1.8 1 2 \"RechteMaustaste\""), row.mouse ? 1 : 0);
    EXPECT_EQ(countWith(run, "text 20 -1.8 1 2 \"Esc: verwerfen\""), 1);
    EXPECT_EQ(countWith(run, "mißlungen"), 0);
    // The menu confirms the rest's file when it comes back, before Speichern is chosen.
    expectInOrder(run, {"\"Esc: verwerfen\"", "text 20 -1.8 7 2 \"gespeichert als\"",
                        "text 20 -1.8 6 2 \"rest.p\"", "\"Laufw.wechsel?\""});
    const Solid kept = session.solidIn("kept.p"), rest = session.solidIn("rest.p");
    EXPECT_NEAR(measureVolume(kept).volume, row.left ? behindVolume : frontVolume, fileEps);
    EXPECT_NEAR(measureVolume(rest).volume, row.left ? frontVolume : behindVolume, fileEps);
    // The kept part is centred; the rest is saved as it was cut.
    const Vertex keptCentre = centroidOf(kept), restCentre = centroidOf(rest);
    EXPECT_NEAR(keptCentre.z, 0, fileEps);
    EXPECT_NEAR(restCentre.z, row.left ? 0.75 : -0.25, fileEps);
    EXPECT_EQ(rest.faces.size(), 6u);
  }
}

// 0.007 from the corner (1, 1, 1): the section takes the corner for its edge along x, and
// the split must take it for the edges along y and z as well. The corner bends the new face
// by 0.007, so the kept part, centred, measures a little differently.
TEST(Ausfuehren, SplitsACutJustBesideACorner) {
  CubeSession session(planeThrough(-0.727607, 0.485071, 0.485071, 0.242535 - 0.007));
  const ProgramRun& run =
      session.start(false, ausfuehren(false) + choose(false, true) + restYes(false) +
                               "type rest\nkey Return\n" + saveAs(false, "kept", false));
  EXPECT_EQ(countWith(run, "mißlungen"), 0);
  EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"Wähle einen der\""), 1);
  EXPECT_NEAR(measureVolume(session.solidIn("kept.p")).volume +
                  measureVolume(session.solidIn("rest.p")).volume,
              behindVolume + frontVolume, 0.01);
}

TEST(Ausfuehren, WithoutSavingTheRestNothingMoreIsWritten) {
  struct Row {
    std::string name, answer;
  };
  for (const Row& row : {Row{"Nein", "key n\n"}, Row{"Esc at the name", "key j\nkey Esc\n"}}) {
    SCOPED_TRACE(row.name);
    CubeSession session(middle);
    const ProgramRun& run = session.start(
        false, ausfuehren(false) + choose(false, true) + row.answer + saveAs(false, "kept", false));
    EXPECT_EQ(session.fileCount(), 2);
    EXPECT_NEAR(measureVolume(session.solidIn("kept.p")).volume, behindVolume, fileEps);
    EXPECT_EQ(countWith(run, "gespeichert als"), 1) << "of kept.p alone";
  }
}

TEST(Ausfuehren, AFailedSaveOfTheRestIsSaidAndThePartIsKept) {
  CubeSession session(middle);
  // Drive A: takes no new files. Speichern switches to it and gives up at the name.
  session.setup.env["VISTRANO_DRIVE_A"] = "/proc";
  const std::string toDriveA = "key k\nkey s\nkey j\nkey a\nkey Return\nkey Esc\nkey Right\n";
  const std::string keptOnC = "key k\nkey s\nkey j\nkey c\nkey Return\ntype kept\nkey Return\n";
  const ProgramRun& run =
      session.start(false, toDriveA + ausfuehren(false) + choose(false, true) + restYes(false) +
                               "type verloren\nkey Return\nkey x\n" + keptOnC);
  EXPECT_EQ(countWith(run, "text 20 -1.8 3 2 \"mißlungen...\""), 1);
  EXPECT_NEAR(measureVolume(session.solidIn("kept.p")).volume, behindVolume, fileEps);
}

TEST(Ausfuehren, BreakingOffOrUndoRestoresTheCut) {
  struct Row {
    std::string name;
    bool mouse;
    std::string keys;
  };
  const std::vector<Row> rows = {
      {"Esc at the choice", false, "key Esc\n"},
      {"right button at the choice", true, "click 18 0 0 right\n"},
      {"Undo at the rest, by key", false, choose(false, true) + restUndo(false)},
      {"Undo at the rest, by mouse", true, choose(true, false) + restUndo(true)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CubeSession session(middle);
    const ProgramRun& run =
        session.start(row.mouse, saveAs(row.mouse, "before", true) + ausfuehren(row.mouse) +
                                     row.keys + saveAs(row.mouse, "after", true));
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"Wähle einen der\""), 1);
    Solid cut;
    cut.faces.push_back(middle);
    EXPECT_EQ(session.textOf("before.p"), workFileText(cube(), cut, true));
    EXPECT_EQ(session.textOf("after.p"), session.textOf("before.p"));
  }
}

// The refusal says why: the part beyond the face would have no volume.
TEST(Ausfuehren, APlaneInAFaceIsRefusedWithItsReasonAndDeletesTheCut) {
  CubeSession session(planeThrough(0, 0, 1, 1));
  const ProgramRun& run =
      session.start(false, session.snapshot(0) + ausfuehren(false) + session.snapshot(1) +
                               "key x\n" + saveAs(false, "after", false));
  EXPECT_EQ(countWith(run, "Wähle einen der"), 0);
  // The cube with its cut stays in the picture while the reason is shown.
  EXPECT_EQ(session.picture(1), session.picture(0));
  expectInOrder(run, {"text 20 -1.8 5 2 \"ein Teil ohne\"", "text 20 -1.8 4 2 \"Volumen\"",
                      "text 20 -1.8 3 2 \"mißlungen...\"", "text 20 -1.8 1 2 \"Verlassen:   \""});
  EXPECT_EQ(countWith(run, askedWithCut), 1);  // only when the cube was loaded
  EXPECT_EQ(session.textOf("after.p"), workFileText(cube(), Solid{}, false));
}

TEST(FormAndAusfuehren, ClosingTheWindowAtAnyStepEndsTheProgram) {
  for (const std::string& script :
       {std::string("key f\n"), std::string("key f\nwait 5000\nkey PgDn\n"), ausfuehren(false),
        ausfuehren(false) + choose(false, true),
        ausfuehren(false) + choose(false, true) + restYes(false) + "type re\n"}) {
    SCOPED_TRACE(script);
    CubeSession session(middle);
    session.start(false, script);
    EXPECT_EQ(session.run.err, "");
  }
}

TEST(Undo, RightAfterLoadingGivesTheLoadedSolidWithoutItsCut) {
  CubeSession session(middle);
  const ProgramRun& run = session.start(
      false, "key Right\nkey Right\nkey u\nkey Left\nkey Left\n" + saveAs(false, "after", false));
  EXPECT_EQ(countWith(run, askedWithCut), 1);  // only when the cube was loaded
  EXPECT_EQ(session.textOf("after.p"), workFileText(cube(), Solid{}, false));
}

// Ausführen and Undo on the real kernel and screen, where the solids they leave behind
// matter: which part is kept, the Undo solid after splits kept, broken off or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "commands/extras/undo_split.h"
#include "commands/schnitt/execute_cut.h"
#include "geometry/measures.h"
#include "geometry/plane.h"
#include "model/lists.h"
#include "view/section_update.h"

namespace {

// Keys of one Ausführen without a mouse: keep the left part, do not save the rest.
const std::string keepLeft = "key Return\nkey n\n";
const std::string breakOff = "key Esc\n";

}  // namespace

class ExecuteCutTest : public CommandTest {
 protected:
  // A new cut through the solid, parallel to the plane (a, b, c) at distance d.
  void cutBy(double a, double b, double c, double d) {
    SolidSlots& s = slots();
    releaseSolid(s.section);
    s.section.faces.push_back(Face{a, b, c, d, {}});
    normalizePlane(s.section.faces.front());
    s.section.faces.front().d = d;
    ASSERT_TRUE(recomputeSection(program()));
    copySolid(s.sectionBackup, s.section, Copy::withoutEdges);
  }
};

TEST_F(ExecuteCutTest, UndoGivesTheSolidBeforeTheLastSplitThatKeptAPart) {
  struct Row {
    std::string name;
    std::string third;  // the keys of a third Ausführen, or none
    bool refused;       // the third cut lies in a face: the key confirms why it was refused
  };
  const std::vector<Row> rows = {
      {"two splits", "", false},
      {"then one broken off", breakOff, false},
      {"then one undone at the rest", "key Return\nkey u\n", false},
      {"then one in a face", "key x\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start("mouse off\n" + keepLeft + keepLeft + row.third);
    loadCube(true);
    executeCut(program());
    const Solid afterFirst = slots().workSolid;
    cutBy(0.1, 0.9, 0.2, 0.2);
    executeCut(program());
    const std::vector<double> afterSecond = coordinatesOf(slots().workSolid);
    if (!row.third.empty() || row.refused) {
      if (row.refused) {
        const Face& face = slots().workSolid.faces.front();
        cutBy(face.a, face.b, face.c, face.d);
      } else {
        cutBy(0.9, 0.1, 0.2, 0.1);
      }
      executeCut(program());
      EXPECT_EQ(coordinatesOf(slots().workSolid), afterSecond);
    }
    undoSplit(program());
    EXPECT_EQ(coordinatesOf(slots().workSolid), coordinatesOf(afterFirst));
    EXPECT_EQ(coordinatesOf(slots().solidBackup), coordinatesOf(afterFirst));
    EXPECT_TRUE(slots().section.vertices.empty());
    EXPECT_TRUE(slots().sectionBackup.faces.empty());
  }
}

TEST_F(ExecuteCutTest, UndoRightAfterLoadingGivesTheLoadedSolidWithoutItsCut) {
  start("mouse off\n");
  loadCube(true);
  const std::vector<double> loaded = coordinatesOf(slots().workSolid);
  undoSplit(program());
  EXPECT_EQ(coordinatesOf(slots().workSolid), loaded);
  EXPECT_TRUE(slots().section.faces.empty());
  undoSplit(program());
  EXPECT_EQ(coordinatesOf(slots().workSolid), loaded);
}

TEST_F(ExecuteCutTest, KeptPartIsCentredWithItsBackupAndTheCutIsGone) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    start(std::string("mouse off\n") + (left ? "" : "key Right\n") + keepLeft);
    loadCube(true);
    const double whole = measureVolume(slots().workSolid).volume;
    const Face plane = slots().section.faces.front();
    executeCut(program());
    const Solid& kept = slots().workSolid;
    double x = 0, y = 0, z = 0;
    for (const Vertex& v : kept.vertices) x += v.x, y += v.y, z += v.z;
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_NEAR(z, 0, 1e-9);
    for (const Face& face : kept.faces) EXPECT_GE(face.d, 0);
    // The left part lies behind the cut, on the side its normal turns away from.
    const Face& cutFace = kept.faces.back();
    EXPECT_NEAR(cutFace.c, left ? plane.c : -plane.c, 1e-12);
    const double volume = measureVolume(kept).volume;
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, whole);
    EXPECT_EQ(coordinatesOf(slots().solidBackup), coordinatesOf(kept));
    EXPECT_TRUE(slots().section.faces.empty());
    EXPECT_TRUE(slots().sectionBackup.faces.empty());
  }
}

// Broken off at the choice, or a part that fails its check (a face whose ring does not
// close, as a damaged .p file may hold it; its message is acknowledged with a key).
TEST_F(ExecuteCutTest, BrokenOffOrRefusedTheSolidAndTheCutStay) {
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a part fails its check" : "broken off");
    start("mouse off\n" + (damaged ? std::string("key Return\n") : breakOff));
    loadCube(true);
    if (damaged) slots().workSolid.faces.front().ring.pop_back();
    const Solid solid = slots().workSolid;
    const Solid section = slots().section;
    executeCut(program());
    EXPECT_EQ(coordinatesOf(slots().workSolid), coordinatesOf(solid));
    EXPECT_EQ(coordinatesOf(slots().section), coordinatesOf(section));
    EXPECT_EQ(slots().section.faces.front().ring, section.faces.front().ring);
    EXPECT_EQ(slots().section.edges.size(), section.edges.size());
  }
}

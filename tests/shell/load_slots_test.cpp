// What Laden leaves in the solid slots: the real dialog on the real kernel and screen,
// driven by a script, in a directory of its own as drive C:.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "commands/koerper/load_command.h"
#include "gks/gks.h"
#include "headless_program.h"
#include "model/work_file.h"
#include "platform/platform.h"
#include "program/program.h"
#include "run_program.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

class LoadSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::current_path(drive.path);
    Solid cut;
    cut.faces.push_back(Face{0, 0, 1, 0.5, {}});
    std::ofstream(drive.path / "cube.p") << workFileText(cube(), cut, true);
    std::ofstream(drive.path / "damaged.p") << workFileText(cube(), cut, true).substr(0, 200);
  }
  void TearDown() override { fs::current_path(startDir); }

  // Opens the screen with the menu built, then runs Laden on the script's keys.
  void load(const std::string& keys) {
    headless.start("mouse off\n" + keys, {.withMenu = true});
    loadCommand(*program);
  }

  fs::path startDir = fs::current_path();
  ScratchDir drive{"slots"};
  HeadlessProgram headless;
  std::unique_ptr<Program>& program = headless.program;
};

void expectSameTopology(const Solid& copy, const Solid& solid) {
  ASSERT_EQ(copy.vertices.size(), solid.vertices.size());
  ASSERT_EQ(copy.edges.size(), solid.edges.size());
  ASSERT_EQ(copy.faces.size(), solid.faces.size());
  for (std::size_t i = 0; i < solid.edges.size(); ++i) {
    EXPECT_EQ(copy.edges[i].v1, solid.edges[i].v1);
    EXPECT_EQ(copy.edges[i].v2, solid.edges[i].v2);
  }
  for (std::size_t i = 0; i < solid.faces.size(); ++i) {
    EXPECT_EQ(copy.faces[i].ring, solid.faces[i].ring);
  }
}

// The kept cut: sectionBackup holds the section's corners and its plane, no sides and
// an empty ring, as every accepted cut leaves it.
TEST_F(LoadSlots, KeptCutIsBackedUpWithoutTopology) {
  load("key Return\nkey j\n");
  const SolidSlots& slots = program->slots;
  ASSERT_EQ(slots.workSolid.faces.size(), 6u);
  expectSameTopology(slots.solidBackup, slots.workSolid);
  expectSameTopology(slots.undoSolid, slots.workSolid);
  ASSERT_EQ(slots.section.faces.size(), 1u);
  ASSERT_EQ(slots.section.vertices.size(), 4u);
  EXPECT_EQ(slots.section.edges.size(), 4u);
  const Solid& backup = slots.sectionBackup;
  ASSERT_EQ(backup.vertices.size(), slots.section.vertices.size());
  for (std::size_t i = 0; i < backup.vertices.size(); ++i) {
    EXPECT_EQ(backup.vertices[i].x, slots.section.vertices[i].x);
    EXPECT_EQ(backup.vertices[i].y, slots.section.vertices[i].y);
    EXPECT_EQ(backup.vertices[i].z, slots.section.vertices[i].z);
  }
  EXPECT_TRUE(backup.edges.empty());
  ASSERT_EQ(backup.faces.size(), 1u);
  EXPECT_EQ(backup.faces[0].d, 0.5);
  EXPECT_TRUE(backup.faces[0].ring.empty());
}

// Without the cut, with nothing chosen or with a file that cannot be read, no section
// and no backup of one remain.
TEST_F(LoadSlots, RefusedOrCancelledLoadLeavesNoCut) {
  struct Row {
    const char* name;
    const char* keys;
    bool loaded;
  };
  const Row rows[] = {{"cut refused", "key Return\nkey n\n", true},
                      {"cancelled", "key Esc\n", false},
                      {"damaged file", "key Down\nkey Return\nkey x\n", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    load(row.keys);
    const SolidSlots& slots = program->slots;
    EXPECT_EQ(slots.workSolid.faces.empty(), !row.loaded);
    EXPECT_EQ(slots.solidBackup.faces.empty(), !row.loaded);
    EXPECT_TRUE(slots.section.faces.empty());
    EXPECT_TRUE(slots.section.vertices.empty());
    EXPECT_TRUE(slots.sectionBackup.faces.empty());
    EXPECT_TRUE(slots.sectionBackup.vertices.empty());
    gemergencyclosegks();
  }
}

}  // namespace

// The picture of the work is the same before Speichern and after Laden: the real program
// run headless on the upright cube, whose side faces are seen exactly edge-on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"
#include "screen_layout.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

std::string times(int n, const std::string& step) {
  std::string steps;
  for (int i = 0; i < n; ++i) steps += step;
  return steps;
}

}  // namespace

// Each way to the cut ends in the Körper menu; the work is then saved with its cut as
// zz.p, which Laden lists first, and loaded with its cut again.
TEST(SavedPicture, TheCutLooksTheSameAfterSpeichernAndLaden) {
  struct Row {
    const char* name;
    std::string steps;  // from the Körper menu with the cube loaded
  };
  const Row rows[] = {
      // The section is drawn over the edges it meets, as everywhere else.
      {"Bewegen with Return", "key Right\nkey b\nkey V\nkey Return\nkey Left\n"},
      // Turned a quarter about the horizontal axis: the top and bottom faces are seen
      // edge-on, and the side of the section in one of them lies on the outline.
      {"a side in a face seen edge-on", "key Right\nkey b\nkey Return\nkey Right\nkey d\n" +
                                            times(9, "key Up\n") +
                                            "key Return\nkey Left\nkey Left\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir dir("saved");
    fs::copy_file(fs::path(VISTRANO_UPRIGHT) / "cube.fig", dir.path / "cube.fig");
    ProgramSetup setup;
    setup.workDir = dir.path;
    setup.script = "mouse off\nkey Space\nkey l\nkey Return\n" + row.steps +
                   "snapshot kept.png\nkey s\nkey n\ntype zz\nkey Return\nkey j\n"
                   "key l\nkey Return\nkey j\nsnapshot loaded.png\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(fs::exists(dir.path / "zz.p"));
    const Snapshot kept = readSnapshot(dir.path / "kept.png");
    const Snapshot loaded = readSnapshot(dir.path / "loaded.png");
    ASSERT_FALSE(insideFrame(kept).empty());
    EXPECT_TRUE(insideFrame(kept) == insideFrame(loaded));
  }
}

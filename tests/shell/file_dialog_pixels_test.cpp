// What Laden leaves on the screen, pixel by pixel: the real program run headless, with
// snapshots taken while its dialogs wait and after they close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

constexpr Rgb background{255, 255, 255};

void copySample(const std::string& name, const fs::path& to) {
  fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / name, to);
}

// Runs the script in the directory; its snapshots land there too.
void run(const fs::path& dir, const std::string& script, const std::string& wstype = "") {
  ProgramSetup setup;
  setup.workDir = dir;
  setup.script = script;
  if (!wstype.empty()) setup.env["WSTYPE"] = wstype;
  const ProgramRun result = runProgram(setup);
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

bool blank(const Snapshot& shot, int left, int top, int right, int bottom) {
  const std::vector<Rgb> pixels = regionOf(shot, left, top, right, bottom);
  return !pixels.empty() && std::ranges::all_of(pixels, [](Rgb p) { return p == background; });
}

// The prompt area of the vga screen is 233.6 pixels high for its 8 units, its bottom on
// row 479; a line's cells (16 rows) stand on its text base.
int baseRow(int line) {
  return 479 - static_cast<int>(std::lround((8 - line) * 29.2));
}

}  // namespace

// A file that cannot be read: the failure and its Ok button stand on a cleared prompt
// area, with no progress word left beside the button.
TEST(FailedLaden, ShowsItsFailureOnAClearedPromptArea) {
  ScratchDir dir("failed");
  std::ofstream(dir.path / "broken.fig") << "no corners here\n";
  run(dir.path,
      "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\nsnapshot failed.png\n"
      "click 20 -1.2 0.3\n");
  const Snapshot shot = readSnapshot(dir.path / "failed.png");
  // "  Ok" from column 2 ends at x = -0.8, pixel 38; the rest of line 8 is empty.
  EXPECT_TRUE(blank(shot, 41, baseRow(8) - 15, 125, baseRow(8)));
}

// Names of 12 characters end on pixel 101 (cells of 8 from pixel 6); half a column, 4
// pixels, stays free before the scroll bar, by mouse and by keys (the cursor, which ends
// where the names end, moved to line 3).
TEST(FileList, NamesOfTwelveCharactersKeepHalfAColumnFromTheScrollBar) {
  ScratchDir dir("names");
  for (const char* name : {"pyramid3.fig", "pyramid4.fig", "prism3.fig", "prism4.fig", "prism5.fig",
                           "prism6.fig", "cube.fig"}) {
    copySample(name, dir.path / name);
  }
  run(dir.path, "mouse on\nkey Space\nclick 7 0 0\nsnapshot mouse.png\nclick 20 0 4 right\n");
  run(dir.path, "mouse off\nkey Space\nkey l\nkey Down\nkey Down\nsnapshot keys.png\nkey Esc\n");
  for (const char* form : {"mouse", "keys"}) {
    SCOPED_TRACE(form);
    const Snapshot shot = readSnapshot(dir.path / (std::string(form) + ".png"));
    for (const int line : {1, 2, 6}) {
      SCOPED_TRACE(line);
      EXPECT_TRUE(blank(shot, 102, baseRow(line) - 13, 105, baseRow(line) - 2));
    }
  }
}

// On the hires screen, whose lines are two pixels wide, the frame between the prompt
// column and the picture is whole again once the file list has closed.
TEST(FileList, TheFrameBesideTheListIsWholeAfterwardsInHires) {
  ScratchDir dir("hires");
  copySample("cube.fig", dir.path / "cube.fig");
  for (const std::string close : {"key Esc\n", "key Return\n"}) {
    SCOPED_TRACE(close);
    run(dir.path,
        "mouse off\nkey Space\nsnapshot before.png\nkey l\n" + close + "key l\n" +
            "key Esc\nsnapshot after.png\n",
        "hires");
    const Snapshot before = readSnapshot(dir.path / "before.png");
    const Snapshot after = readSnapshot(dir.path / "after.png");
    ASSERT_EQ(after.width, 1280);
    EXPECT_TRUE(regionOf(after, 250, 40, 260, after.height - 1) ==
                regionOf(before, 250, 40, 260, before.height - 1));
    fs::remove(dir.path / "before.png");
    fs::remove(dir.path / "after.png");
  }
}

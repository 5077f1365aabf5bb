// The hires screen as a user of the real program meets it, run headless and compared with
// the VGA screen: the same layout at twice the pixels, text in 16 x 32 cells, hatching of
// the same weight, and the same PostScript file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "model/work_file.h"
#include "run_program.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

constexpr Rgb orange{255, 102, 0};
constexpr Rgb blue{0, 0, 255};

// A screen type, and whether the run measures the screen as 4:3 by a scherm.afm. The
// hires screen is 4:3 by itself; VGA laid out at 4:3 is what it must match.
struct Screen {
  const char* type;
  bool measuredFourByThree;
  int scale;  // hires pixels per VGA pixel
};
constexpr Screen vga{"vga", true, 1};
constexpr Screen hires{"hires", false, 2};

// The turned cube with a cut through it, as cube.p.
void writeCubeWithCut(const fs::path& dir) {
  const Solid solid = turned(cube(), 0.5, 0.7);
  Solid section;
  section.faces.push_back(Face{0, 0, 1, 0.3, {}});
  ASSERT_TRUE(writeWorkFile(dir / "cube.p", solid, section, true));
}

struct ScreenRun {
  ScreenRun(const Screen& screen, const std::string& script, std::vector<std::string> args = {})
      : dir("hires") {
    writeCubeWithCut(dir.path);
    if (screen.measuredFourByThree) std::ofstream(dir.path / "scherm.afm") << "0.24 0.18\n";
    ProgramSetup setup;
    setup.workDir = dir.path;
    setup.env = {{"WSTYPE", screen.type}};
    setup.args = std::move(args);
    setup.script = "mouse off\nkey Space\n" + script;
    run = runProgram(setup);
  }
  Snapshot shot(const std::string& name) const { return readSnapshot(dir.path / name); }

  ScratchDir dir;
  ProgramRun run;
};

Rgb at(const Snapshot& s, int x, int y) {
  return s.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.width) +
                  static_cast<std::size_t>(x)];
}

// A stroke of a frame: its first pixel coordinate counted upwards from the bottom row (or
// from the left column) and its width.
struct Stroke {
  int from = 0;
  int width = 0;
};

// The rows (or columns) holding at least `least` orange pixels, joined into strokes.
std::vector<Stroke> frameStrokes(const Snapshot& s, bool rows, int least) {
  const int lines = rows ? s.height : s.width;
  const int length = rows ? s.width : s.height;
  std::vector<Stroke> strokes;
  for (int line = 0; line < lines; ++line) {
    int count = 0;
    for (int i = 0; i < length; ++i) {
      if ((rows ? at(s, i, line) : at(s, line, i)) == orange) ++count;
    }
    if (count < least) continue;
    const int upward = rows ? s.height - 1 - line : line;
    if (!strokes.empty() && std::abs(upward - strokes.back().from) == 1) {
      strokes.back().from = std::min(strokes.back().from, upward);
      ++strokes.back().width;
    } else {
      strokes.push_back({upward, 1});
    }
  }
  return strokes;
}

TEST(HiresProgram, FramesLieOnTheVgaLinesAtTwiceThePixels) {
  const std::string script = "wait 10\nsnapshot menu.png\n";
  const ScreenRun small(vga, script);
  const ScreenRun large(hires, script);
  ASSERT_EQ(large.run.exitCode, 0) << large.run.err;
  const Snapshot before = small.shot("menu.png");
  const Snapshot after = large.shot("menu.png");
  ASSERT_EQ(after.width, 1280);
  ASSERT_EQ(after.height, 960);
  for (const bool rows : {true, false}) {
    SCOPED_TRACE(rows ? "rows" : "columns");
    const std::vector<Stroke> lines = frameStrokes(before, rows, 24);
    const std::vector<Stroke> doubled = frameStrokes(after, rows, 48);
    EXPECT_GE(lines.size(), 7u);  // the menu bar, the entry column, the picture
    ASSERT_EQ(doubled.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].from);
      EXPECT_EQ(lines[i].width, 1);
      EXPECT_EQ(doubled[i].width, 2);
      EXPECT_LE(std::abs(doubled[i].from - 2 * lines[i].from), 1);
    }
  }
}

// The hot key of a menu title shows inverse: a cell of text colour with the letter
// left out. Its left column is the cell's height in text colour, its top row the cell's
// width; the first such column in the title box of Schnitt is that cell's.
TEST(HiresProgram, MenuTextsStandInCellsOfTheScreensFont) {
  struct Row {
    Screen screen;
    int width, height;
  };
  for (const Row& row : {Row{vga, 8, 16}, Row{hires, 16, 32}}) {
    SCOPED_TRACE(row.screen.type);
    const ScreenRun r(row.screen, "wait 10\nsnapshot menu.png\n");
    const Snapshot s = r.shot("menu.png");
    ASSERT_FALSE(s.pixels.empty()) << r.run.err;
    const int boxLeft = s.width / 5 + 2 * row.screen.scale;
    const int bandBottom = s.height / 14;
    int left = -1, top = -1;
    for (int x = boxLeft; x < 2 * s.width / 5 && left < 0; ++x) {
      for (int y = 0; y < bandBottom && left < 0; ++y) {
        if (at(s, x, y) == blue) left = x, top = y;
      }
    }
    ASSERT_GE(left, 0);
    int height = 0;
    while (at(s, left, top + height) == blue) ++height;
    int width = 0;
    while (at(s, left + width, top) == blue) ++width;
    EXPECT_EQ(height, row.height);
    EXPECT_EQ(width, row.width);
  }
}

// Extras > Schraffur on the cube with its cut: the hatching adds vertical lines one pixel
// of the screen's scale wide, four times that apart, so it looks alike on both screens.
// Hatch pixels are those the hatching added in vertical runs longer than any the section's
// outline adds where its dotted sides become solid.
TEST(HiresProgram, TheCutIsHatchedWithTheSpacingScaled) {
  const std::string script =
      "key l\nkey Return\nkey j\nwait 10\nsnapshot loaded.png\nkey e\nkey s\nwait 10\n"
      "snapshot hatched.png\n";
  for (const Screen& screen : {vga, hires}) {
    SCOPED_TRACE(screen.type);
    const ScreenRun r(screen, script);
    const Snapshot loaded = r.shot("loaded.png");
    const Snapshot hatched = r.shot("hatched.png");
    ASSERT_FALSE(hatched.pixels.empty()) << r.run.err;
    const auto added = [&](int x, int y) {
      return y < hatched.height && at(hatched, x, y) == orange && at(loaded, x, y) != orange;
    };
    const int spacing = 4 * screen.scale;
    std::vector<int> byColumn(static_cast<std::size_t>(spacing), 0);
    for (int x = hatched.width / 5 + 8; x < hatched.width; ++x) {
      for (int y = 0; y < hatched.height; ++y) {
        int run = 0;
        while (added(x, y + run)) ++run;
        if (run >= 8 * screen.scale) byColumn[static_cast<std::size_t>(x % spacing)] += run;
        y += run;
      }
    }
    for (int column = 0; column < spacing; ++column) {
      SCOPED_TRACE(column);
      if (column < screen.scale) {
        EXPECT_GT(byColumn[static_cast<std::size_t>(column)], 2000 * screen.scale);
      } else {
        EXPECT_EQ(byColumn[static_cast<std::size_t>(column)], 0);
      }
    }
  }
}

// With writing on, the drawing of the cube and its cut goes to re.va as on VGA.
TEST(HiresProgram, ThePostScriptFileIsTheSameAsOnVga) {
  const std::string script = "key Alt-P\nwait 300\nkey l\nkey Return\nkey j\nwait 300\n";
  const ScreenRun small(vga, script, {"/P"});
  const ScreenRun large(hires, script, {"/P"});
  ASSERT_EQ(large.run.exitCode, 0) << large.run.err;
  const std::string expected = readText(small.dir.path / "re.va");
  EXPECT_GT(expected.size(), 1000u);
  EXPECT_EQ(readText(large.dir.path / "re.va"), expected);
}

}  // namespace

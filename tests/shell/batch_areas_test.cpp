// vistrano --areas as a batch run: the real program from main, without a screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/area_function.h"
#include "geometry/measures.h"
#include "model/work_file.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// The program and the test both read this file, so the expected tables follow the figure if it
// changes.
const fs::path lesson = fs::path(VISTRANO_FIGURES_DIR) / "sechseck.p";

// A run with no display to open, so that only a run without a window succeeds.
ProgramRun runAreas(const std::vector<std::string>& args, const fs::path& dir) {
  ProgramSetup setup;
  setup.args = args;
  setup.workDir = dir;
  // Naming the x11 driver keeps SDL from picking one that needs no display, with which a run that
  // opens a window could still succeed.
  setup.env = {{"DISPLAY", ""},
               {"WAYLAND_DISPLAY", ""},
               {"SDL_VIDEODRIVER", "x11"},
               {"VISTRANO_SCRIPT", ""}};
  return runProgram(setup);
}

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  // A file that cannot be opened gives no lines, just like an empty one. A newline at the end of
  // the file adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The rows after the header, read back in the C locale.
std::vector<AreaSample> rowsOf(const std::vector<std::string>& lines) {
  std::vector<AreaSample> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::istringstream line(lines[i]);
    line.imbue(std::locale::classic());
    AreaSample row;
    // Set to 0 so that a row that breaks off early fails the comma checks.
    char comma1 = 0, comma2 = 0;
    line >> row.parameter >> comma1 >> row.area >> comma2 >> row.corners;
    // The stream is tested before peek, because peek at the end of the text sets the fail bit. In
    // "1.5,2,6" the read of 6 reaches the end without failing, and peek then gives EOF; in
    // "1.5,2,6x" it gives 'x' and the row is refused.
    EXPECT_TRUE(line && comma1 == ',' && comma2 == ',' && line.peek() == EOF) << lines[i];
    rows.push_back(row);
  }
  return rows;
}

// Both parts come from one work file. The first face of the section gives the plane whose shifted
// copies make the table.
struct Lesson {
  Solid solid, section;
};

Lesson readLesson() {
  Lesson read;
  EXPECT_TRUE(readWorkFile(lesson, read.solid, read.section));
  return read;
}

}  // namespace

TEST(AreaTable, WritesTheShiftedFamilyOfTheCut) {
  const ScratchDir dir("areas");
  const ProgramRun run = runAreas({"--areas", lesson.string(), "-o", "sechseck.csv"}, dir.path);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = linesOf(dir.path / "sechseck.csv");
  // Must stop the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "distance,area,corners");
  const std::vector<AreaSample> rows = rowsOf(lines);

  const Lesson read = readLesson();
  // The run above names no --samples, so the 200 here pins the program's default.
  const AreaCurve curve = areaCurve(read.solid, {planeOnly(read.section.faces.front()), {}}, 200);
  // Stops on a difference, because the loop below uses the row's index in both lists.
  ASSERT_EQ(rows.size(), curve.samples.size());
  // Two of the breakpoints may fall on regular samples and need no row of their own: with 5
  // breakpoints there must be at least 200 + 5 - 2 = 203 rows.
  EXPECT_GE(rows.size(), 200 + curve.breakpoints.size() - 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AreaSample& sample = curve.samples[i];
    // The tolerance is relative, for the digits lost in the text: an area of 50 may be off by
    // 5e-10. Where the expected value is 0 the tolerance is 0 too, and the row must read exactly
    // 0.
    EXPECT_NEAR(rows[i].parameter, sample.parameter, 1e-11 * std::abs(sample.parameter));
    EXPECT_NEAR(rows[i].area, sample.area, 1e-11 * sample.area);
    EXPECT_EQ(rows[i].corners, sample.corners);
  }
  EXPECT_LT(rows.front().parameter, 0) << "the cut lies inside the solid";
  EXPECT_GT(rows.back().parameter, 0);
  // The area integrated over the distance is the volume, which checks the table without areaCurve.
  // Dividing by volumeScale brings the volume to the table's units, and 1 % allows for the
  // trapezoids.
  const double volume = measureVolume(read.solid).volume / volumeScale;
  EXPECT_NEAR(trapezoidIntegral(rows), volume, 0.01 * volume);
}

TEST(AreaTable, TakesTheSampleCountInAnyPlace) {
  const ScratchDir dir("areas");
  // 2 is the smallest count accepted. Both runs write few.csv, so the second passes only if the
  // first table has been replaced.
  for (const std::string count : {"2", "7"}) {
    SCOPED_TRACE(count);
    const ProgramRun run =
        runAreas({"--areas", "-o", "few.csv", lesson.string(), "--samples", count}, dir.path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Lesson read = readLesson();
    const AreaCurve curve =
        areaCurve(read.solid, {planeOnly(read.section.faces.front()), {}}, std::stoi(count));
    // The count is not compared directly, since breakpoints can add rows to it. The 1 is the
    // header.
    EXPECT_EQ(linesOf(dir.path / "few.csv").size(), 1 + curve.samples.size());
  }
}

TEST(AreaTable, FailsWithOneLineAndLeavesTheOutputAlone) {
  const ScratchDir dir("areas");
  const fs::path out = dir.path / "out.csv";
  const std::string file = lesson.string();
  const std::string figure = (fs::path(VISTRANO_FIGURES_DIR) / "cube.fig").string();
  const std::string usage = "vistrano: Aufruf: vistrano --areas DATEI.p [--samples N] -o AUS.csv\n";
  const std::string count = "vistrano: --samples: eine ganze Zahl von 2 bis 1000000\n";
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  // The counts refused are one below the range, one with trailing text, a negative one and one too
  // large for 32 bits.
  const std::vector<Row> rows = {
      {{"--areas"}, usage},
      {{"--areas", file}, usage},
      {{"--areas", file, "-o"}, usage},
      {{"--areas", file, "-o", "out.csv", "--samples"}, usage},
      {{"--areas", file, file, "-o", "out.csv"}, usage},
      {{"--areas", file, "-o", "out.csv", "--bogus"}, usage},
      {{"--areas", file, "--samples", "1", "-o", "out.csv"}, count},
      {{"--areas", file, "--samples", "20x", "-o", "out.csv"}, count},
      {{"--areas", file, "--samples", "-5", "-o", "out.csv"}, count},
      {{"--areas", file, "--samples", "99999999999", "-o", "out.csv"}, count},
      {{"--areas", figure, "-o", "out.csv"}, "vistrano: " + figure + " hat keinen Schnitt\n"},
      {{"--areas", "missing.p", "-o", "out.csv"}, "vistrano: missing.p ist nicht lesbar\n"},
      {{"--areas", file, "-o", "no/such/dir/out.csv"},
       "vistrano: no/such/dir/out.csv ist nicht geschrieben\n"},
  };
  // Written once before the loop, so damage done by one row also shows in the rows after it.
  std::ofstream(out) << "kept\n";
  for (const Row& row : rows) {
    // The first row has no second argument, so args[1] may be read only after the size is checked.
    SCOPED_TRACE(row.args.size() > 1 ? row.args[1] + " " + row.args.back() : row.args[0]);
    const ProgramRun run = runAreas(row.args, dir.path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(linesOf(out), std::vector<std::string>{"kept"});
  }
}

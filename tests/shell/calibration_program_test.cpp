// /A as a user of the real program meets it: the dialog, scherm.afm, and the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "file_text.h"
#include "postscript_expected.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// Past the title screen, then the keys of the dialog.
ProgramRun calibrate(const fs::path& dir, const std::string& keys,
                     std::vector<std::string> args = {"/A"}) {
  ProgramSetup setup;
  setup.workDir = dir;
  setup.args = std::move(args);
  setup.script = "mouse off\nkey Space\n" + keys;
  return runProgram(setup);
}

const std::string replace180 =
    "key Backspace\nkey Backspace\nkey Backspace\ntype 180\nkey Return\n";
const std::string replace240 =
    "key Backspace\nkey Backspace\nkey Backspace\ntype 240\nkey Return\n";

class CalibrationProgram : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir = freshDirectory("calibration");
};

// A file whose numbers cannot be a screen is ignored with one line on standard error:
// the dialog offers the default size of the vga screen (215 by 160 mm).
TEST_F(CalibrationProgram, AFileThatCannotBeAScreenIsIgnored) {
  for (const char* text : {"0.24 0.01\n", "0.01 0.24\n"}) {
    SCOPED_TRACE(text);
    std::ofstream(dir / "scherm.afm") << text;
    const ProgramRun run = calibrate(dir, "key Return\nkey Return\nkey Space\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("scherm.afm"), std::string::npos);
    EXPECT_EQ(traceWith(run, "text 1 0.5 0.8 1 \"160\"").size(), 1u);
  }
}

// The measures typed are saved, and the next start offers them as the current size.
TEST_F(CalibrationProgram, SavedMeasuresAreTheSizeAtTheNextStart) {
  const ProgramRun first = calibrate(dir, replace180 + replace240 + "key Space\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(fileText(dir / "scherm.afm"), "0.240000 0.180000\n");
  EXPECT_EQ(traceWith(first, "Deze worden nu bewaard in de file: SCHERM.AFM").size(), 1u);
  EXPECT_TRUE(traceWith(first, "Laden").empty()) << "no menu after the calibration";

  const ProgramRun second = calibrate(dir, "key Return\nkey Return\nkey Space\n");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(traceWith(second, "text 1 0.5 0.8 1 \"180\"").size(), 1u);
  const auto width = traceWith(second, "\"240\"");
  ASSERT_EQ(width.size(), 1u);
  EXPECT_TRUE(width[0].starts_with("text 1 ")) << width[0];
  EXPECT_EQ(fileText(dir / "scherm.afm"), "0.240000 0.180000\n");
}

TEST_F(CalibrationProgram, EscAtTheHeightQuestionEndsWithoutAFile) {
  const ProgramRun run = calibrate(dir, "key Esc\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fileText(dir / "scherm.afm"), std::nullopt);
  EXPECT_EQ(traceWith(run, "toets hoogte in (mm): ").size(), 1u);
  EXPECT_TRUE(traceWith(run, "toets breedte").empty());
  EXPECT_TRUE(traceWith(run, "Laden").empty());
}

// A scherm.afm that cannot be written: the dialog says it went wrong, and the terminal
// says why.
TEST_F(CalibrationProgram, AFileThatCannotBeWrittenIsSaidWithItsReason) {
  fs::create_directory(dir / "scherm.afm");
  const ProgramRun run = calibrate(dir, replace180 + replace240 + "key Space\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(traceWith(run, "\"Het is mis gegaan.\"").size(), 1u);
  EXPECT_EQ(run.err, "vistrano: scherm.afm: ein Ordner\n");
  EXPECT_TRUE(fs::is_directory(dir / "scherm.afm"));
}

// /A then /P: the PostScript file is opened but the dialog draws on the screen only.
TEST_F(CalibrationProgram, WithPostScriptTheFileStaysEmpty) {
  const ProgramRun run = calibrate(dir, replace180 + replace240 + "key Space\n", {"/A", "/P"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fileText(dir / "scherm.afm"), "0.240000 0.180000\n");
  EXPECT_EQ(fileText(dir / "re.va"), opening + startUp + pageEnd);
}

}  // namespace

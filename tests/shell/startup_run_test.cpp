// Start-up and shutdown as the user meets them: the real program from main, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// Compares whole trace lines, so a line that only contains the word along with something else is
// not counted. The cast turns the signed difference type of std::count into the int that the
// expectations use.
int count(const ProgramRun& run, const std::string& line) {
  return static_cast<int>(std::count(run.trace.begin(), run.trace.end(), line));
}

// Each word is the sole argument of its own run. The script presses Space all the same, so that a
// program which wrongly went on to the title screen would have input to act on, and the last check
// would find its trace.
TEST(StartUp, HelpWordsPrintTheHelpAndOpenNothing) {
  for (const char* word : {"/?", "-?", "?", "--help", "-h"}) {
    SCOPED_TRACE(word);
    ProgramSetup setup;
    setup.args = {word};
    setup.script = "key Space\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    // With a start position of 0, rfind can match at the very beginning only, so this is a prefix
    // test: anything printed ahead of the /A paragraph fails it.
    EXPECT_EQ(run.out.rfind("\n\t/A\tU kunt een andere schermverhouding opgeven.\n", 0), 0u);
    EXPECT_NE(run.out.find("<Alt> P, uitzetten gaat ook weer met <Alt> P.\n"), std::string::npos);
    // The German and the English usage line must come last, final newline included, so text added
    // to the help belongs above them.
    EXPECT_TRUE(
        run.out.ends_with("[DATEI]: öffnet DATEI (.fig, .p); --version: die Version\n"
                          "Usage: vistrano [options] [FILE]: opens FILE (.fig, .p); "
                          "--version: the version\n"))
        << run.out;
    EXPECT_TRUE(run.trace.empty()) << "the title screen was shown";
  }
}

TEST(StartUp, HelpWordInSecondPlaceStartsNormally) {
  ProgramSetup setup;
  // The help word counts in first place only. Behind /G it is passed over, so nothing is printed
  // and the title screen and the menu follow.
  setup.args = {"/G", "/?"};
  setup.script = "key Space\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.empty());
  EXPECT_FALSE(traceWith(run, "Bitte eine Taste").empty());
  EXPECT_FALSE(traceWith(run, "\"Körper   \"").empty()) << "no menu after the title screen";
}

TEST(StartUp, UnknownScreenTypeIsOneLineOnStandardError) {
  ProgramSetup setup;
  setup.env = {{"WSTYPE", "plasma"}};
  setup.script = "key Space\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_NE(run.exitCode, 0);
  // The whole of standard error is compared, so a second message fails the test as much as a
  // changed one. The empty trace below shows that the type is refused before anything is drawn.
  EXPECT_EQ(run.err, "vistrano: no screen of type \"plasma\"\n");
  EXPECT_TRUE(run.trace.empty());
}

TEST(StartUp, EveryScreenTypeStarts) {
  for (const char* type : {"vga", "ega", "cga", "hercules", "att400"}) {
    SCOPED_TRACE(type);
    ProgramSetup setup;
    setup.env = {{"WSTYPE", type}};
    setup.script = "key Space\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(traceWith(run, "\"Körper   \"").empty());
  }
}

TEST(StartUp, ScriptLineThatCannotBeReadNamesItsNumber) {
  ProgramSetup setup;
  setup.script = "key Space\n# fine\nclick 1 x y\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
  EXPECT_TRUE(run.trace.empty());
}

TEST(StartUp, NoDisplayAndNoScriptIsAClearFailure) {
  ProgramSetup setup;
  // Naming the x11 driver keeps SDL from choosing another one that could start without a display.
  setup.env = {{"DISPLAY", ""},
               {"WAYLAND_DISPLAY", ""},
               {"SDL_VIDEODRIVER", "x11"},
               {"VISTRANO_SCRIPT", ""}};
  const ProgramRun run = runProgram(setup);
  EXPECT_NE(run.exitCode, 0);
  // One newline means one line of message. Its wording is left open, only its length is fixed.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(AltP, WithoutPostScriptNothingHappens) {
  ProgramSetup setup;
  // Two presses cover both directions of the switch: neither may ring when /P was not given.
  setup.script = "key Space\nkey Alt-P\nkey Alt-P\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(count(run, "bell"), 0);
}

// On: a bell, the short pause, a bell; off: one bell. A key pressed during the pause is
// taken by it: here it does not open Laden.
TEST(AltP, TogglesWritingWithItsBells) {
  struct Row {
    const char* name;
    const char* keys;
    int bells;
  };
  // The first row rings 2 + 1 = 3 times; its waits let the pause run out, so the second Alt-P is
  // not swallowed. In the other row L follows at once and is taken by the pause, which leaves the
  // 2 bells of switching on.
  const Row rows[] = {{"on, then off", "key Alt-P\nwait 500\nkey Alt-P\nwait 500\n", 3},
                      {"a key in the pause", "key Alt-P\nkey L\nwait 500\n", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ScratchDir dir("altp");
    ProgramSetup setup;
    setup.args = {"/P"};
    setup.workDir = dir.path;
    setup.script = std::string("key Space\n") + row.keys;
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(count(run, "bell"), row.bells);
    // The blank after 12 keeps the search from matching longer numbers such as 120.
    EXPECT_TRUE(traceWith(run, "text 12 ").empty()) << "Laden showed its drive letters";
    EXPECT_TRUE(std::filesystem::exists(dir.path / "re.va"));
  }
}

// /A counts only as the first word: with /A /P the calibration runs and no menu is
// built, with /P /A the program starts as usual; both open the PostScript file.
TEST(StartUp, CalibrationOnlyAsFirstWord) {
  struct Row {
    std::vector<std::string> args;
    bool calibrates;
  };
  for (const Row& row : {Row{{"/A", "/P"}, true}, Row{{"/P", "/A"}, false}}) {
    SCOPED_TRACE(row.args.front());
    const ScratchDir dir("calibrate");
    ProgramSetup setup;
    setup.args = row.args;
    setup.workDir = dir.path;
    setup.script = "key Space\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    // This check and the next mirror each other: a row must show either the calibration prompt or
    // the menu, never both and never neither.
    EXPECT_EQ(traceWith(run, "toets hoogte in (mm)").empty(), !row.calibrates);
    EXPECT_EQ(traceWith(run, "\"Körper   \"").empty(), row.calibrates);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "re.va"));
  }
}

// A re.va that cannot be written: the message on standard output, then the program runs
// on without PostScript, and Alt-P does nothing.
TEST(StartUp, PostScriptFileThatCannotBeWrittenIsReported) {
  const ScratchDir dir("readonly");
  // A directory under the file's name makes opening it for writing fail for every user, even one
  // whom file permissions would not stop.
  std::filesystem::create_directory(dir.path / "re.va");
  ProgramSetup setup;
  setup.args = {"/P"};
  setup.workDir = dir.path;
  setup.script = "key Space\nkey Alt-P\nwait 500\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Openen van postcript file mislukt!\n");
  EXPECT_FALSE(traceWith(run, "\"Körper   \"").empty());
  EXPECT_EQ(count(run, "bell"), 0);
}

// Drawings reach re.va only while writing is switched on.
TEST(AltP, DrawingsGoToTheFileWhileSwitchedOn) {
  // Eight corners, each a letter with three coordinates, then twelve edges as pairs of corner
  // numbers counted from 1: "1 2" joins A and B, "8 5" joins H and E.
  const std::string cube =
      "8\nA 0 0 0\nB 1 0 0\nC 1 1 0\nD 0 1 0\nE 0 0 1\nF 1 0 1\nG 1 1 1\nH 0 1 1\n12\n"
      "1 2\n2 3\n3 4\n4 1\n5 6\n6 7\n7 8\n8 5\n1 5\n2 6\n3 7\n4 8\n";
  // Runs the program with the given toggles placed between the title screen and the loading of the
  // cube, and returns the size of re.va. The size is read before the scratch directory goes out of
  // scope.
  const auto fileSizeAfter = [&cube](const std::string& toggles) {
    const ScratchDir dir("writing");
    std::ofstream(dir.path / "cube.fig") << cube;
    ProgramSetup setup;
    setup.args = {"/P"};
    setup.workDir = dir.path;
    setup.script = "key Space\n" + toggles + "key L\nkey Return\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    return std::filesystem::file_size(dir.path / "re.va");
  };
  // The size with writing never switched on is the yardstick, so whatever the file holds from
  // being opened does not matter. Switching on and off again before loading must give exactly this
  // size, so the toggling itself may not add a byte.
  const auto off = fileSizeAfter("");
  EXPECT_GT(fileSizeAfter("key Alt-P\nwait 500\n"), off);
  EXPECT_EQ(fileSizeAfter("key Alt-P\nwait 500\nkey Alt-P\nwait 500\n"), off);
}

}  // namespace

// Start-up and shutdown as the user meets them: the real program from main, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_program.h"

namespace {

int count(const ProgramRun& run, const std::string& line) {
  return static_cast<int>(std::count(run.trace.begin(), run.trace.end(), line));
}

TEST(StartUp, HelpWordsPrintTheHelpAndOpenNothing) {
  for (const char* word : {"/?", "-?", "?", "--help", "-h"}) {
    SCOPED_TRACE(word);
    ProgramSetup setup;
    setup.args = {word};
    setup.script = "key Space\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("\n\t/A\tU kunt een andere schermverhouding opgeven.\n", 0), 0u);
    EXPECT_NE(run.out.find("<Alt> P, uitzetten gaat ook weer met <Alt> P.\n"), std::string::npos);
    EXPECT_TRUE(run.trace.empty()) << "the title screen was shown";
  }
}

TEST(StartUp, HelpWordInSecondPlaceStartsNormally) {
  ProgramSetup setup;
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
  setup.env = {{"DISPLAY", ""},
               {"WAYLAND_DISPLAY", ""},
               {"SDL_VIDEODRIVER", "x11"},
               {"VISTRANO_SCRIPT", ""}};
  const ProgramRun run = runProgram(setup);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(AltP, WithoutPostScriptNothingHappens) {
  ProgramSetup setup;
  setup.script = "key Space\nkey Alt-P\nkey Alt-P\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(count(run, "bell"), 0);
}

// On: a bell, the short pause, a bell; off: one bell.
TEST(AltP, TogglesWritingWithItsBells) {
  ProgramSetup setup;
  setup.args = {"/P"};
  setup.workDir = freshDirectory("altp");
  setup.script = "key Space\nkey Alt-P\nwait 500\nkey Alt-P\nwait 500\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(count(run, "bell"), 3);
  EXPECT_TRUE(std::filesystem::exists(setup.workDir / "re.va"));
  std::filesystem::remove_all(setup.workDir);
}

}  // namespace

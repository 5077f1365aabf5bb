// The manual against the program's command line: every line the program writes on the
// terminal for a start word or a FILE that it cannot take is explained in the manual,
// and every first word it answers without starting is named there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_text.h"
#include "run_program.h"

namespace {

struct Case {
  const char* name;
  std::vector<std::string> args;
  const char* reason;  // what follows "vistrano: NAME: " on standard error
};

TEST(ManualTerminal, StartFailuresAreExplained) {
  const std::string manual = readText(VISTRANO_MANUAL);
  const ScratchDir dir("terminal");
  std::filesystem::create_directory(dir.path / "ordner");
  const Case cases[] = {{"a missing file", {"fehlt.fig"}, "Datei nicht gefunden"},
                        {"a folder", {"ordner"}, "ein Ordner, keine Datei"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSetup setup;
    setup.workDir = dir.path;
    setup.args = c.args;
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "vistrano: " + c.args.front() + ": " + c.reason + "\n");
    EXPECT_NE(manual.find(c.reason), std::string::npos) << "the manual does not explain it";
  }
}

TEST(ManualTerminal, VersionIsNamedAmongTheOptions) {
  ProgramSetup setup;
  setup.args = {"--version"};
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.starts_with("Vistrano ")) << run.out;
  EXPECT_NE(readText(VISTRANO_MANUAL).find("`--version`"), std::string::npos);
}

}  // namespace

// Keys typed while a question of the prompt area waits for a click act in the question
// only, as its answer or not at all: they never reach the name typed after it. The real
// program run headless, saving by mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

TEST(TypeAhead, KeysTypedInLaufwWechselNeverReachTheName) {
  struct Row {
    const char* name;
    std::string typedAhead;
    std::string answer;  // a click on "Ja" or "Nein" of the question on line 5
    std::string afterwards;
  };
  const Row rows[] = {
      {"letters, then Nein", "key x\nkey q\n", "click 20 0.2 3.2\n", "type abc\nkey Return\n"},
      // The drive choice waits for a Return of its own.
      {"Return, then Ja", "key Return\n", "click 20 -1.5 3.2\n",
       "key Return\ntype abc\nkey Return\n"},
      // A key that answers acts in the question only.
      {"N answers", "key x\n", "key n\n", "type abc\nkey Return\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir dir("typeahead");
    fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "cube.fig", dir.path / "cube.fig");
    ProgramSetup setup;
    setup.workDir = dir.path;
    setup.script = "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\nclick 8 0 0\n" +
                   row.typedAhead + row.answer + row.afterwards;
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(dir.path / "abc.p"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 2);
  }
}

// Headless runs of the real program: what a script's snapshots hold, and scripts that
// cannot be run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "run_program.h"
#include "snapshot.h"

namespace {

TEST(ProgramScript, SnapshotsShowTheScreenAtItsNativeRaster) {
  struct Row {
    const char* type;
    int width, height;
  };
  for (const Row row : {Row{"vga", 640, 480}, Row{"cga", 640, 200}, Row{"hercules", 720, 348},
                        Row{"hires", 1280, 960}}) {
    SCOPED_TRACE(row.type);
    ProgramSetup setup;
    setup.workDir = freshDirectory("snapshot");
    setup.env = {{"WSTYPE", row.type}};
    // The first snapshot comes before any key, the second after Space and a short wait, so the two
    // must show different screens. Their relative names are resolved in workDir, where the test
    // reads them.
    setup.script = "snapshot title.png\nkey Space\nwait 10\nsnapshot menu.png\n";
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Snapshot title = readSnapshot(setup.workDir / "title.png");
    const Snapshot menu = readSnapshot(setup.workDir / "menu.png");
    EXPECT_EQ(title.width, row.width);
    EXPECT_EQ(title.height, row.height);
    EXPECT_EQ(menu.width, row.width);
    EXPECT_EQ(menu.height, row.height);
    // Each shows something on its background, and the menu is not the title screen.
    const auto drawn = [](const Snapshot& shot) {
      // Counts the pixels equal to the first one; fewer than the total means at least one pixel
      // has another colour.
      return std::count(shot.pixels.begin(), shot.pixels.end(), shot.pixels.front()) <
             static_cast<std::ptrdiff_t>(shot.pixels.size());
    };
    // The emptiness test has to come first, because drawn calls front(), which is undefined on an
    // empty vector.
    EXPECT_TRUE(!title.pixels.empty() && drawn(title));
    EXPECT_TRUE(!menu.pixels.empty() && drawn(menu));
    EXPECT_NE(title.pixels, menu.pixels);
    std::filesystem::remove_all(setup.workDir);
  }
}

TEST(ProgramScript, AScriptThatCannotBeRunIsOneLineOnStandardError) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> env;
    const char* script;
    const char* message;
  };
  const Row rows[] = {
      {"missing script",
       {{"VISTRANO_SCRIPT", "/nonexistent/script.txt"}},
       "",
       "vistrano: cannot read the script /nonexistent/script.txt\n"},
      {"a directory for a script",
       {{"VISTRANO_SCRIPT", "/"}},
       "",
       "vistrano: cannot read the script /\n"},
      {"snapshot into a missing directory",
       {},
       "key Space\nsnapshot /nonexistent/s.png\n",
       "vistrano: script line 2: cannot write /nonexistent/s.png\n"},
      {"trace into a missing directory",
       {{"VISTRANO_TRACE", "/nonexistent/trace.txt"}},
       "",
       "vistrano: cannot write the trace file /nonexistent/trace.txt\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSetup setup;
    setup.env = row.env;
    setup.script = row.script;
    const ProgramRun run = runProgram(setup);
    // The exact exit code is left open; only success is ruled out.
    EXPECT_NE(run.exitCode, 0);
    // The whole of standard error is compared, so a second line or any extra output fails the row.
    EXPECT_EQ(run.err, row.message);
  }
}

}  // namespace

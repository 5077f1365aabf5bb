/*
 * Tests printing without a printer by letting small shell scripts answer in place of lpstat and
 * lp. The fixture writes them into a directory of its own and points PATH there, so a test first
 * defines a command and then calls the function that runs it. PATH belongs to the whole process,
 * so it is saved before each test and set back afterwards. Hardcopies need no command and use only
 * the directory.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// A directory of stand-in print commands put first on PATH for one test.
class PrintCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshDirectory("printer");
    fs::create_directories(dir / "bin");
    const char* path = std::getenv("PATH");
    savedPath = path != nullptr ? path : "";
    // This directory is the only one on PATH, so a command the test has not written cannot be
    // found. The scripts must therefore manage with shell builtins such as echo and exit.
    setenv("PATH", (dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }
  void command(const std::string& name, const std::string& body) {
    const fs::path file = dir / "bin" / name;
    // The temporary stream closes at the end of the statement; a script still open for writing
    // could not be executed.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  fs::path dir;
  std::string savedPath;
};

TEST_F(PrintCommands, ReadyOnlyWithADefaultDestination) {
  struct Row {
    const char* name;
    const char* lpstat;  // nullptr: no lpstat at all
    bool ready;
  };
  // The second row exits with 0 and contains the words "system default destination" too, so
  // neither the exit code nor those words alone may count as ready.
  const Row rows[] = {
      {"default destination", "echo 'system default destination: buero'", true},
      {"none", "echo 'no system default destination'", false},
      {"scheduler not running", "echo 'lpstat: No destinations added.' >&2; exit 1", false},
      {"no print system", nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removes the script of the row before; for the first row there is none, which is no error.
    fs::remove(dir / "bin" / "lpstat");
    if (row.lpstat != nullptr) command("lpstat", row.lpstat);
    EXPECT_EQ(printerReady(), row.ready);
  }
}

TEST_F(PrintCommands, AnswersAreReadInTheCLocale) {
  command("lpstat",
          "if [ \"$LC_ALL\" = C ]; then echo 'system default destination: buero'; "
          "else echo 'Standardziel des Systems: buero'; fi");
  // The process itself now asks for German, so the script gives the expected answer only if
  // printerReady sets LC_ALL to C for the command.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_TRUE(printerReady());
  unsetenv("LC_ALL");
}

TEST_F(PrintCommands, LpGetsTheFileAsOneWord) {
  // The script writes each argument in brackets on a line of its own. The blank in "druck 001.png"
  // would give two lines if the path were split by a shell.
  command("lp", "for a in \"$@\"; do echo \"[$a]\"; done > \"" + (dir / "args").string() + "\"");
  const fs::path file = dir / "druck 001.png";
  std::ofstream(file) << "png";
  EXPECT_TRUE(sendToPrinter(file));
  EXPECT_EQ(readText(dir / "args"), std::string(1, '[').append(file.string()).append("]\n"));
  command("lp", "exit 1");
  EXPECT_FALSE(sendToPrinter(file));
}

TEST_F(PrintCommands, HardcopiesNeverReplaceAFile) {
  Framebuffer screen = makeFramebuffer(4, 3, 16);
  std::ofstream(dir / "druck-001.png") << "keep";
  // Number 001 is taken, so the copies get 002 and 003.
  const auto first = writeHardcopy(screen, dir);
  const auto second = writeHardcopy(screen, dir);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->filename(), "druck-002.png");
  EXPECT_EQ(second->filename(), "druck-003.png");
  EXPECT_EQ(readText(dir / "druck-001.png"), "keep");
  // A PNG file starts with one non-text byte followed by the letters PNG.
  EXPECT_EQ(readText(*first).substr(1, 3), "PNG");
  EXPECT_FALSE(writeHardcopy(screen, dir / "missing"));
}

}  // namespace

/*
 * Puts shell scripts named lpstat and lp into a scratch directory and calls the printer functions
 * against them, so the results depend on the text and exit codes those scripts give. The fixture
 * makes the scratch bin directory the whole PATH, and command() has to write a script there before
 * the function under test runs. The hardcopy test uses the scratch directory just as a place for
 * its pictures.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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
    // The text is copied because setenv may invalidate the pointer from getenv, and a null pointer
    // must not reach std::string.
    savedPath = path != nullptr ? path : "";
    setenv("PATH", (dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    fs::remove_all(dir);
  }
  void command(const std::string& name, const std::string& body) {
    const fs::path file = dir / "bin" / name;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // anything runs it; a file still open for writing can be refused with ETXTBSY.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  fs::path dir;
  std::string savedPath;
};

// An lpstat that answers -d with the first text and "-p NAME -a NAME" with the second.
std::string lpstatAnswering(const std::string& destination, const std::string& state) {
  return "if [ \"$1\" = -d ]; then " + destination + "; else " + state + "; fi";
}

TEST_F(PrintCommands, ReadyOnlyWithADefaultThatIsEnabledAndAccepting) {
  const std::string named = "echo 'system default destination: buero'";
  const std::string idle = "echo 'printer buero is idle.  enabled since Mon 01 Jan 2024'";
  const std::string busy =
      "echo 'printer buero now printing buero-12.  enabled since Mon 01 Jan 2024'";
  const std::string accepting = "echo 'buero accepting requests since Mon 01 Jan 2024'";
  struct Row {
    const char* name;
    std::string lpstat;  // empty: no lpstat at all
    std::optional<std::string> printer;
  };
  // The disabled row still accepts and the not accepting row is still idle, so each fails on one
  // condition alone. In the instance row lpstat reports a state for buero but not for
  // buero/duplex, so the state must be asked without the part after the slash while the result
  // keeps it.
  const Row rows[] = {
      {"idle", lpstatAnswering(named, idle + "; " + accepting), "buero"},
      {"printing", lpstatAnswering(named, busy + "; " + accepting), "buero"},
      {"an instance of it",
       "if [ \"$1\" = -d ]; then echo 'system default destination: buero/duplex'; "
       "elif [ \"$2\" = buero ]; then " +
           idle + "; " + accepting + "; fi",
       "buero/duplex"},
      {"disabled",
       lpstatAnswering(named,
                       "echo 'printer buero disabled since Mon 01 Jan 2024 -'; " + accepting),
       std::nullopt},
      {"not accepting",
       lpstatAnswering(named, idle + "; echo 'buero not accepting requests since Mon 01 Jan -'"),
       std::nullopt},
      {"state unknown", lpstatAnswering(named, "exit 1"), std::nullopt},
      {"no default",
       lpstatAnswering("echo 'no system default destination'", idle + "; " + accepting),
       std::nullopt},
      {"scheduler not running", "echo 'lpstat: No destinations added.' >&2; exit 1", std::nullopt},
      {"no print system", "", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the last row, which writes no script, would still find the lpstat of the row
    // before. Removing a missing file is no error, as in the first row.
    fs::remove(dir / "bin" / "lpstat");
    if (!row.lpstat.empty()) command("lpstat", row.lpstat);
    EXPECT_EQ(readyPrinter(), row.printer);
  }
}

TEST_F(PrintCommands, AnswersAreReadInTheCLocale) {
  // The script answers in German unless its own LC_ALL is C, so a match shows that the child gets
  // C although this process has de_DE.
  command("lpstat",
          "if [ \"$LC_ALL\" != C ]; then echo 'Standardziel des Systems: buero'; "
          "elif [ \"$1\" = -d ]; then echo 'system default destination: buero'; "
          "else echo 'printer buero is idle.  enabled since Mon'; "
          "echo 'buero accepting requests since Mon'; fi");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(readyPrinter(), "buero");
  unsetenv("LC_ALL");
}

TEST_F(PrintCommands, LpGetsThePrinterAndTheFileAsWords) {
  // The brackets show the word borders: split at its blank, the file name would give two lines
  // instead of one.
  command("lp", "for a in \"$@\"; do echo \"[$a]\"; done > \"" + (dir / "args").string() + "\"");
  const fs::path file = dir / "druck 001.png";
  std::ofstream(file) << "png";
  EXPECT_TRUE(sendToPrinter(file, "buero"));
  EXPECT_EQ(readText(dir / "args"), "[-d]\n[buero]\n[" + file.string() + "]\n");
  command("lp", "exit 1");
  EXPECT_FALSE(sendToPrinter(file, "buero"));
}

TEST_F(PrintCommands, HardcopiesNeverReplaceAFile) {
  Framebuffer screen = makeFramebuffer(4, 3, 16);
  // With 001 taken the first call gets 002, and the second gets 003 because the new file counts as
  // taken too.
  std::ofstream(dir / "druck-001.png") << "keep";
  const HardcopyFile first = writeHardcopy(screen, dir);
  const HardcopyFile second = writeHardcopy(screen, dir);
  ASSERT_EQ(first.error, 0);
  ASSERT_EQ(second.error, 0);
  EXPECT_EQ(first.path.filename(), "druck-002.png");
  EXPECT_EQ(second.path.filename(), "druck-003.png");
  EXPECT_EQ(readText(dir / "druck-001.png"), "keep");
  EXPECT_EQ(readText(first.path).substr(1, 3), "PNG");
  EXPECT_EQ(writeHardcopy(screen, dir / "missing").error, ENOENT);
}

}  // namespace

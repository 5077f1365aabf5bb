// Unsaved work as the user meets it: Beenden and closing the window ask "Änderungen
// speichern?" when the work changed since the last Laden or Speichern. The real program
// run headless; a script's "close" line closes the window, its end does not ask.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// The question, broken onto two lines: its second.
const std::string question = " 0 \"speichern?\"";
const std::string start = "mouse off\nkey Space\nkey l\nkey Return\n";
// Ansicht > Größe, one step larger, kept; back to the Körper menu.
const std::string change = "key Right\nkey Right\nkey g\nkey Up\nkey Return\nkey Left\nkey Left\n";
const std::string beenden = "key b\nkey j\n";
const std::string saveAsNeu = "key n\ntype neu\nkey Return\n";
// Laden's list and Esc: what a program still running shows.
const std::string probe = "key l\nkey Esc\n";
const std::string listed = "\"cube.fig    \"";
// Drehen, one step, and the window closed in the middle of it.
const std::string closedInDrehen = "key Right\nkey Right\nkey d\nkey Up\nclose\n";

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int questions = 0;
  bool ran = false;   // the probe after the answer ran: the program did not end
  std::string saved;  // neu.p, when it was written
};

Outcome run(const std::string& script) {
  ScratchDir dir("unsaved");
  fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "cube.fig", dir.path / "cube.fig");
  ProgramSetup setup;
  setup.workDir = dir.path;
  setup.script = script;
  const ProgramRun result = runProgram(setup);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  Outcome outcome;
  outcome.questions = static_cast<int>(traceWith(result, question).size());
  outcome.ran = traceWith(result, listed).size() > 1;
  if (fs::exists(dir.path / "neu.p")) outcome.saved = fileText(dir.path / "neu.p");
  return outcome;
}

}  // namespace

TEST(UnsavedWork, BeendenAsksOnlyAfterAChange) {
  struct Row {
    const char* name;
    std::string script;
    int questions;
    bool ran;
    bool saved;
  };
  const Row rows[] = {
      {"no change: Beenden ends", start + beenden + probe, 0, false, false},
      {"changed, Nein ends", start + change + beenden + "key n\n" + probe, 1, false, false},
      {"changed, Esc stays", start + change + beenden + "key Esc\n" + probe, 1, true, false},
      {"changed, Ja saves and ends", start + change + beenden + "key j\n" + saveAsNeu + probe, 1,
       false, true},
      {"changed, Ja, Esc at the name stays",
       start + change + beenden + "key j\nkey n\ntype neu\nkey Esc\n" + probe, 1, true, false},
      // The net puts its middle face first among the faces: the solid is the same.
      {"Körpernetz shows the work only",
       start + "key Right\nkey Right\nkey k\nkey Return\nkey n\nkey j\nwait 10000\nkey x\n" +
           "key Return\nkey Left\nkey Left\n" + beenden + probe,
       0, false, false},
      {"saved since the change", start + change + "key s\n" + saveAsNeu + beenden + probe, 0, false,
       true},
      // Laden lists the file a second time here.
      {"loaded since the change", start + change + "key l\nkey Return\n" + beenden, 0, true, false},
      {"the end of the script asks nothing", start + change, 0, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome outcome = run(row.script);
    EXPECT_EQ(outcome.questions, row.questions);
    EXPECT_EQ(outcome.ran, row.ran);
    EXPECT_EQ(!outcome.saved.empty(), row.saved);
  }
}

// Closing the window asks as Beenden does; a command broken off by it is undone first,
// so a turn in Drehen alone is no change. Closing again in the question ends.
TEST(UnsavedWork, ClosingTheWindowAsksAboutChanges) {
  struct Row {
    const char* name;
    std::string script;
    int questions;
    bool ran;
  };
  const Row rows[] = {
      {"no change", start + "close\n" + probe, 0, false},
      {"changed, Nein ends", start + change + "close\nkey n\n" + probe, 1, false},
      {"changed, Esc stays", start + change + "close\nkey Esc\n" + probe, 1, true},
      {"closed again in the question", start + change + "close\nclose\n" + probe, 1, false},
      {"in Drehen, nothing changed before", start + closedInDrehen + probe, 0, false},
      {"in Drehen after a change, Esc stays",
       start + change + closedInDrehen + "key Esc\nkey Left\nkey Left\n" + probe, 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome outcome = run(row.script);
    EXPECT_EQ(outcome.questions, row.questions);
    EXPECT_EQ(outcome.ran, row.ran);
  }
}

// What Ja saves after closing in the middle of Drehen is the work before Drehen.
TEST(UnsavedWork, ClosingInADialogSavesTheWorkBeforeIt) {
  const Outcome saved = run(start + change + "key s\n" + saveAsNeu);
  const Outcome closed = run(start + change + closedInDrehen + "key j\n" + saveAsNeu + probe);
  EXPECT_EQ(closed.questions, 1);
  EXPECT_FALSE(closed.ran);
  ASSERT_FALSE(saved.saved.empty());
  EXPECT_EQ(closed.saved, saved.saved);
}

// The menu bar as the user meets it: the real program run headless from a script,
// checked through its trace. Entry k is drawn chosen as its text in colour 0 in
// transformation k + 6; a current title as its text in colour 0 in transformation m + 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "program_session.h"

namespace {

std::string chosen(int entry, const std::string& text) {
  return "text " + std::to_string(entry + 6) + " -0.7 0 0 \"" + text;
}
std::string shown(int entry, const std::string& text) {
  return "text " + std::to_string(entry + 6) + " -0.7 0 2 \"" + text + "\"";
}
std::string currentTitle(int menu, const std::string& text) {
  return "text " + std::to_string(menu + 1) + " -0.7 0 0 \"" + text + "\"";
}
const std::string quitQuestion = "\"   Beenden?   \"";

// Index of the first trace line at or after from that contains text, or -1.
int lineWith(const ProgramRun& run, const std::string& text, int from = 0) {
  for (int i = std::max(from, 0); i < static_cast<int>(run.trace.size()); ++i) {
    if (run.trace[i].find(text) != std::string::npos) return i;
  }
  return -1;
}

ProgramRun runWith(const std::string& script, const std::string& menuFile = "") {
  ProgramSetup setup;
  setup.script = script;
  if (!menuFile.empty()) {
    setup.workDir = freshDirectory("menu");
    std::ofstream(setup.workDir / "menu.txt") << menuFile;
  }
  ProgramRun run = runProgram(setup);
  if (!setup.workDir.empty()) std::filesystem::remove_all(setup.workDir);
  return run;
}

// Up from Laden lands on PDF/SVG, the last shown entry; Down from there on Laden.
TEST(MenuByKeyboard, CursorKeysWrapAroundTheShownEntries) {
  const ProgramRun run = runWith(
      "mouse off\nkey Space\nkey Up\nkey Up\nkey Return\nkey n\nkey Down\nkey Down\n"
      "key Return\n");
  EXPECT_EQ(run.exitCode, 0);
  expectInOrder(run, {chosen(4, "Beenden   "), quitQuestion, chosen(1, "Laden     ")});
}

TEST(MenuByKeyboard, HotKeysEntriesBeforeTitles) {
  const ProgramRun run = runWith(
      "mouse off\nkey Space\n"
      "key S\n"                         // Körper: Speichern, not the Schnitt menu
      "key Right\nkey k\n"              // Schnitt: opens Körper
      "key Right\nkey Right\nkey k\n"   // Ansicht: Körpernetz
      "key Right\nkey s\nkey Return\n"  // Extras: Schraffur, the first of two; its notice
      "key Right\nkey k\nkey x\n");     // Info: Kopieren, then leave the notice
  EXPECT_EQ(run.exitCode, 0);
  expectInOrder(
      run, {chosen(2, "Speichern "), currentTitle(2, "Schnitt  "), currentTitle(1, "Körper   "),
            currentTitle(3, "Ansicht  "), chosen(6, "Körpernetz"), chosen(2, "Schraffur"),
            chosen(2, "Kopieren  "), "\"Vistrano ist\""});
}

// The old title goes back to normal, the new one is highlighted, then its list is written
// from the bottom up.
TEST(MenuByKeyboard, LeftWrapsFromTheFirstMenuToTheLast) {
  const ProgramRun run = runWith("mouse off\nkey Space\nkey Left\nkey Return\nkey x\n");
  expectInOrder(run, {"text 2 -0.7 0 2 \"Körper   \"", currentTitle(5, "Info     "),
                      shown(2, "Kopieren  "), shown(1, "Info      "), chosen(1, "Info      ")});
}

const std::string menuWithDisabledForm =
    "Körper Laden Speichern Drucken Beenden .\n"
    "Schnitt Löschen Erzeugen Bewegen Schar -Form Ausführen\n"
    "Ansicht Größe Drehen Parallel0 Zentral1 Stereo0 Körpernetz\n"
    "Extras Undo Schraffur Kanten Senkrecht Massiv Namen\n"
    "Info Info Kopieren Drucken .\n";

TEST(MenuFromFile, DisabledEntryIsShownButNeverChosen) {
  for (const char* mouse : {"off", "on"}) {
    SCOPED_TRACE(mouse);
    const std::string choose =
        std::string(mouse) == "off"
            ? "key Right\nkey Down\nkey Down\nkey Down\nkey Down\nkey Return\nkey -\nkey F\n"
              "key Up\nkey Return\n"
            : "click 3 0 0\nclick 11 0 0\nclick 10 0 0\n";
    const ProgramRun run =
        runWith(std::string("mouse ") + mouse + "\nkey Space\n" + choose, menuWithDisabledForm);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_GE(lineWith(run, "text 11 -0.7 0 2 \"-Form     \""), 0);
    EXPECT_EQ(lineWith(run, chosen(5, "-Form")), -1);
    EXPECT_GE(lineWith(run, chosen(4, "Schar     ")), 0);
  }
}

TEST(MenuFromFile, MarksGiveTheInitialProjection) {
  const ProgramRun run =
      runWith("mouse off\nkey Space\nkey Right\nkey Right\n", menuWithDisabledForm);
  expectInOrder(run, {currentTitle(3, "Ansicht  ")});
  EXPECT_GE(lineWith(run, shown(3, "Parallel o")), 0);
  EXPECT_GE(lineWith(run, shown(4, "Zentral  φ")), 0);
  EXPECT_GE(lineWith(run, shown(5, "Stereo   o")), 0);
}

TEST(MenuFromFile, AThirdInfoEntryPrints) {
  ProgramSetup setup;
  setup.workDir = freshDirectory("menu");
  std::ofstream(setup.workDir / "menu.txt") << menuWithDisabledForm;
  setup.env["PATH"] = (setup.workDir / "no-print-system").string();
  setup.script = "mouse off\nkey Space\nkey Left\nkey Down\nkey Down\nkey Return\nkey j\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_GE(lineWith(run, chosen(3, "Drucken   ")), 0);
  EXPECT_GE(lineWith(run, "print druck-001.png"), 0);
  EXPECT_TRUE(std::filesystem::exists(setup.workDir / "druck-001.png"));
  std::filesystem::remove_all(setup.workDir);
}

TEST(MenuFromFile, ThreeMenusKeepTheRestAndTheDefaults) {
  const ProgramRun run =
      runWith("mouse off\nkey Space\nkey Left\nkey Left\n", "Objekt Laden .\nA B .\nC D .\n");
  EXPECT_GE(lineWith(run, "text 2 -0.7 0 0 \"Objekt   \""), 0);
  EXPECT_GE(lineWith(run, "text 5 -0.7 0 2 \"Extras   \""), 0);
  EXPECT_GE(lineWith(run, currentTitle(4, "Extras   ")), 0);
  EXPECT_GE(lineWith(run, shown(2, "Schraffuro")), 0);
  EXPECT_GE(lineWith(run, shown(3, "Kanten   φ")), 0);
}

// Hatching needs a transparent solid: a file that marks both Schraffur and Massiv on
// starts massive and without hatching, and its mark says so.
TEST(MenuFromFile, MassivOnLeavesHatchingOff) {
  const ProgramRun run = runWith("mouse off\nkey Space\nkey Left\nkey Left\n",
                                 "Körper Laden Speichern Drucken Beenden .\n"
                                 "Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen\n"
                                 "Ansicht Größe Drehen Parallel1 Zentral0 Stereo0 Körpernetz\n"
                                 "Extras Undo Schraffur1 Kanten1 Senkrecht0 Massiv1 Namen0\n"
                                 "Info Info Kopieren .\n");
  EXPECT_GE(lineWith(run, currentTitle(4, "Extras   ")), 0);
  EXPECT_GE(lineWith(run, shown(2, "Schraffuro")), 0);
  EXPECT_GE(lineWith(run, shown(5, "Massiv   φ")), 0);
}

TEST(MenuByMouse, TitlesAndEntriesByClicks) {
  // A click on the current title draws its list again; clicks beside entries do nothing.
  const ProgramRun run = runWith(
      "mouse on\nkey Space\nclick 1 0 0\nclick 2 0 0\nclick 12 0 0\nclick 3 0 0\n"
      "click 7 0 0 right\nclick 2 0 0\nclick 10 0 0\nclick 20 0.2 2.2\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(lineWith(run, chosen(6, "          ")), -1);
  EXPECT_EQ(lineWith(run, chosen(6, "Ausführen")), -1);
  expectInOrder(run, {currentTitle(2, "Schnitt  "), currentTitle(1, "Körper   "),
                      chosen(4, "Beenden   "), quitQuestion});
  EXPECT_EQ(traceWith(run, quitQuestion).size(), 1u);
  EXPECT_EQ(traceWith(run, chosen(4, "Beenden   ")).size(), 1u);
  // With a mouse too the first letters are marked: they are the hot keys.
  EXPECT_NE(lineWith(run, "text 7 -0.7 0 0 \"L\""), -1);
}

// With a mouse the keys work as without one: a hot key chooses its entry, the cursor
// keys show the keyboard cursor and move it, Return chooses the entry under it.
TEST(MenuByMouse, KeysChooseAsWithoutAMouse) {
  const ProgramRun run = runWith(
      "mouse on\nkey Space\nkey B\nkey n\nkey Up\nkey Up\nkey Return\nkey Down\n"
      "key Down\nkey Return\nkey n\n");
  EXPECT_EQ(run.exitCode, 0);
  expectInOrder(run, {chosen(4, "Beenden   "), quitQuestion, chosen(2, "Speichern "),
                      chosen(4, "Beenden   "), quitQuestion});
}

TEST(MenuByMouse, AltPWorksWhileTheMenuWaits) {
  for (const bool withPostScript : {true, false}) {
    SCOPED_TRACE(withPostScript ? "/P" : "no /P");
    ProgramSetup setup;
    setup.script = "mouse on\nkey Space\nkey Alt-P\nclick 1 0 0\nwait 500\n";
    if (withPostScript) setup.args = {"/P"};
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(traceWith(run, "bell").size(), withPostScript ? 2u : 0u);  // switched on
  }
}

TEST(Quit, YesEndsTheProgramOtherAnswersReturn) {
  for (const char* mouse : {"off", "on"}) {
    SCOPED_TRACE(mouse);
    const bool byMouse = std::string(mouse) == "on";
    const std::string choose = byMouse ? "click 10 0 0\n" : "key B\n";
    // Nein, then u (or the invisible Undo), then Ja; what follows is never used.
    const std::string answers =
        byMouse ? "click 20 0.2 2.2\n" + choose + "click 20 1.5 2.2\n" + choose +
                      "click 20 -1.0 2.2\nclick 3 0 0\n"
                : "key n\n" + choose + "key u\n" + choose + "key x\nkey j\nkey Right\n";
    const ProgramRun run =
        runWith(std::string("mouse ") + mouse + "\nkey Space\n" + choose + answers);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(traceWith(run, quitQuestion).size(), 3u);
    EXPECT_EQ(traceWith(run, "bell").size(), 3u);  // one before each question
    EXPECT_EQ(lineWith(run, currentTitle(2, "Schnitt  ")), -1);
    EXPECT_EQ(lineWith(run, "-Druck J / N-") >= 0, !byMouse);
  }
}

}  // namespace

// The prompt-area dialogs on the real kernel and screen, driven by a script.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/common/print_screen.h"
#include "commands/info/info.h"
#include "dialogs/keys.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "gks/gks.h"
#include "headless_program.h"
#include "platform/cp437.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"
#include "run_program.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "snapshot.h"

namespace {

// The Undo button of a table row's question: 1 shown, 0 hidden.
UndoButton undoButton(int withUndo) {
  return withUndo == 1 ? UndoButton::shown : UndoButton::hidden;
}

class Dialogs : public ::testing::Test {
 protected:
  // Opens the screen with the menu built, the mouse present or not as the script says.
  void start(const std::string& scriptText) {
    headless.start(scriptText, {.withMenu = true, .traced = true});
  }
  std::string trace() const { return headless.traceText(); }

  HeadlessProgram headless;
  Platform& platform = headless.platform;
  std::unique_ptr<Program>& program = headless.program;
};

TEST_F(Dialogs, YesNoByKeys) {
  struct Row {
    const char* name;
    const char* keys;
    int withUndo;
    Answer answer;
    bool hint;
  };
  const Row rows[] = {
      {"j", "key j\n", 0, Answer::yes, false},
      {"J", "key J\n", 1, Answer::yes, false},
      {"n", "key n\n", 0, Answer::no, false},
      {"Esc without Undo", "key Esc\n", 0, Answer::undo, false},
      {"u without Undo", "key u\n", 0, Answer::undo, false},
      {"U with Undo", "key U\n", 1, Answer::undo, false},
      {"other key hints", "key x\nkey Return\nkey N\n", 0, Answer::no, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(std::string("mouse off\n") + row.keys);
    EXPECT_EQ(askYesNo(*program, 6, "   Beenden?   ", undoButton(row.withUndo)), row.answer);
    EXPECT_EQ(trace().find("-Druck J / N-") != std::string::npos, row.hint);
    gemergencyclosegks();
  }
}

// A question too long for its box even in the narrow face is broken at a blank onto the
// line above.
TEST_F(Dialogs, ALongQuestionTakesTwoLines) {
  start("mouse off\nkey n\n");
  EXPECT_EQ(askYesNo(*program, 6, "\x8Enderungen speichern?", UndoButton::shown), Answer::no);
  const std::string written = trace();
  EXPECT_NE(written.find("text 20 -1.8 4 0 \"Änderungen\""), std::string::npos) << written;
  EXPECT_NE(written.find("text 20 -1.8 3 0 \"speichern?\""), std::string::npos);
}

TEST_F(Dialogs, KeyPressedBeforeTheQuestionIsNoAnswer) {
  start("mouse off\nkey j\nkey n\n");
  waitForInput(platform);  // the "j" arrives while the program is busy
  EXPECT_EQ(askYesNo(*program, 6, "   Beenden?   "), Answer::no);
}

// Where the frame of a question lies on the screen, in pixels.
struct QuestionBox {
  int left = 0, top = -1, right = -1, bottom = -1;
};

bool isBackground(const Snapshot& shot, int x, int y) {
  return shot.pixels[static_cast<std::size_t>(y * shot.width + x)] == Rgb{255, 255, 255};
}

// The frame's top and bottom are the rows of the prompt area (the lower half of the
// screen) drawn from the screen's left edge across the column; its right side ends the
// top row.
QuestionBox boxIn(const Snapshot& shot) {
  QuestionBox box;
  for (int y = shot.height / 2; y < shot.height; ++y) {
    bool across = true;
    for (int x = 0; x <= 100 && across; ++x) across = !isBackground(shot, x, y);
    if (!across) continue;
    if (box.top < 0) box.top = y;
    box.bottom = y;
  }
  if (box.top < 0) return box;
  for (int x = 100; x < 127 && !isBackground(shot, x, box.top); ++x) box.right = x;
  return box;
}

// Nothing of the question, its bar or its buttons touches the frame from inside, and
// nothing runs past it on the right.
int pixelsOnTheFrame(const Snapshot& shot, const QuestionBox& box) {
  int count = 0;
  for (int y = box.top + 1; y < box.bottom; ++y) {
    for (const int x : {box.left + 1, box.right - 1}) count += isBackground(shot, x, y) ? 0 : 1;
    for (int x = box.right + 1; x < 127; ++x) count += isBackground(shot, x, y) ? 0 : 1;
  }
  for (int x = box.left + 1; x < box.right; ++x) {
    for (const int y : {box.top + 1, box.bottom - 1}) count += isBackground(shot, x, y) ? 0 : 1;
  }
  return count;
}

// The inverse question bar and the answer buttons stay inside the question's frame, for
// the longest questions of the program, with and without Undo.
TEST_F(Dialogs, QuestionsAndAnswersStayInsideTheirFrame) {
  struct Row {
    std::string question;
    int line;
    int withUndo;
  };
  const Row rows[] = {{"Diesen Schnitt?", 4, 0},      {"Rest speichern?", 6, 1},
                      {" Doch drucken? ", 5, 1},      {"Laufw.wechsel?", 5, 1},
                      {" Mit Schnitt?", 6, 0},        {cp437("Schnitt löschen?"), 6, 0},
                      {cp437(" Diese Fläche?"), 6, 0}};
  const ScratchDir dir("question");
  const std::filesystem::path shot = dir.path / "box.png";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.question);
    start("mouse off\nsnapshot " + shot.string() + "\nkey j\n");
    EXPECT_EQ(askYesNo(*program, row.line, row.question, undoButton(row.withUndo)), Answer::yes);
    const Snapshot snapshot = readSnapshot(shot);
    const QuestionBox box = boxIn(snapshot);
    ASSERT_GT(box.bottom - box.top, 40);
    ASSERT_GT(box.right, 110);
    EXPECT_EQ(pixelsOnTheFrame(snapshot, box), 0);
    gemergencyclosegks();
  }
}

// Answers on line 6 stand at y 2 to 2.6 of the prompt area, the question at y 3.
TEST_F(Dialogs, YesNoByMouse) {
  struct Row {
    const char* name;
    const char* clicks;
    int withUndo;
    Answer answer;
  };
  const Row rows[] = {
      {"Ja", "click 20 -1.0 2.2\n", 0, Answer::yes},
      {"Nein", "click 20 0.2 2.2\n", 0, Answer::no},
      {"right button", "click 20 -1.0 2.2 right\n", 0, Answer::undo},
      {"invisible Undo right of Nein", "click 20 1.5 2.2\n", 0, Answer::undo},
      {"question line does nothing", "click 20 -1.0 3.3\nclick 20 -1.0 2.2\n", 0, Answer::yes},
      {"between the buttons does nothing", "click 20 -0.4 2.2\nclick 20 0.2 2.2\n", 0, Answer::no},
      {"entry box does nothing", "click 12 0 0\nclick 20 0.2 2.2\n", 0, Answer::no},
      {"Undo shown", "click 20 1.0 2.2\n", 1, Answer::undo},
      {"Ja with Undo", "click 20 -1.5 2.2\n", 1, Answer::yes},
      {"Nein with Undo", "click 20 -0.5 2.2\n", 1, Answer::no},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(std::string("mouse on\n") + row.clicks);
    EXPECT_EQ(askYesNo(*program, 6, "   Beenden?   ", undoButton(row.withUndo)), row.answer);
    gemergencyclosegks();
  }
}

TEST_F(Dialogs, OkIsDismissedOnlyByAClickOnIt) {
  // Line 7: "  Ok" from column 2, y 1 to 1.6.
  start("mouse on\nclick 20 -1.2 1.3 right\nclick 20 1.5 1.3\nclick 20 -1.2 1.3\n");
  waitForOk(*program, 7);
  EXPECT_EQ(program->prompt.pickStatus, GOK);
  EXPECT_NEAR(program->prompt.pickPoint.x, -1.2, 0.1);
  EXPECT_NEAR(program->prompt.pickPoint.y, 1.3, 0.1);
}

TEST_F(Dialogs, OkByAnyKey) {
  start("mouse off\nkey q\nkey z\n");
  waitForOk(*program, 7);
  EXPECT_EQ(readKey(*program), 'z');
}

TEST_F(Dialogs, TextInput) {
  struct Row {
    const char* name;
    const char* script;
    std::optional<std::string> text;
  };
  const Row rows[] = {
      {"ninth letter kept", "type abcdefghi\nkey Return\n", "abcdefghi"},
      {"capitals, digits and signs as typed", "type 1_Ab-1 .ä\nkey Return\n", "1_Ab-1 .\x84"},
      {"the 41st character ignored", "type abcdefghijabcdefghijabcdefghijabcdefghijk\nkey Return\n",
       "abcdefghijabcdefghijabcdefghijabcdefghij"},
      {"backspace", "key Backspace\ntype abc\nkey Backspace\ntype d\nkey Return\n", "abd"},
      {"Return on nothing", "key Return\n", ""},
      {"Esc gives none", "type abc\nkey Esc\n", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(std::string("mouse off\n") + row.script);
    EXPECT_EQ(readPromptText(*program, 4, 40), row.text);
    gemergencyclosegks();
  }
}

// A text longer than the line shows its last 13 characters behind a mark; Backspace
// brings the earlier ones back.
TEST_F(Dialogs, ALongTextShowsItsEnd) {
  start("mouse off\ntype abcdefghijklmnop\nkey Backspace\nkey Backspace\nkey Return\n");
  EXPECT_EQ(readPromptText(*program, 4, 40), "abcdefghijklmn");
  const std::string written = trace();
  EXPECT_NE(written.find("\"«defghijklmnop\""), std::string::npos);
  EXPECT_NE(written.find("\"«cdefghijklmno\""), std::string::npos);
  EXPECT_NE(written.find("\"abcdefghijklmn\""), std::string::npos);
}

TEST_F(Dialogs, EntryMarkIsRedrawnOnlyInTheShownMenu) {
  start("mouse off\n");
  const auto& zentral = program->menu.menuTexts[2][4];
  showEntryMark(*program, 3, 4, true);  // Ansicht is not shown: the text changes quietly
  EXPECT_EQ(zentral[9], static_cast<char>(237));
  EXPECT_EQ(trace().find("Zentral"), std::string::npos);
  program->shell.currentMenu = 3;
  setEntryMark(*program, 3, 4, false);
  EXPECT_EQ(zentral[9], 'o');
  EXPECT_EQ(trace().find("Zentral"), std::string::npos);
  showEntryMark(*program, 3, 4, true);
  EXPECT_NE(trace().find("text 10 -0.7 0 2 \"Zentral  φ\""), std::string::npos);
}

// Info reads info.txt on the start drive C: and goes back to the drive the user chose.
TEST_F(Dialogs, InfoTextComesFromTheStartDrive) {
  namespace fs = std::filesystem;
  const fs::path before = fs::current_path();
  const fs::path root = freshDirectory("info-drives");
  for (const char* drive : {"a", "c"}) {
    fs::create_directories(root / drive);
    std::ofstream(root / drive / "info.txt") << "Laufwerk " << drive << "\n";
  }
  struct Row {
    const char* name;
    bool removeA;  // A: stops answering while the text is read
    int driveAfter;
  };
  for (const Row row : {Row{"back to A:", false, 1}, Row{"A: gone, C: stays", true, 3}}) {
    SCOPED_TRACE(row.name);
    start("mouse off\n");
    Drives& drives = program->fileDialog.drives;
    drives.directories = {root / "a", "", root / "c"};
    ASSERT_TRUE(makeDriveCurrent(drives, 1));
    if (row.removeA) drives.directories[0] = root / "missing";
    EXPECT_TRUE(showInfoText(*program));
    EXPECT_NE(trace().find("\"Laufwerk c\""), std::string::npos);
    EXPECT_EQ(trace().find("\"Laufwerk a\""), std::string::npos);
    EXPECT_EQ(drives.current, row.driveAfter);
    EXPECT_EQ(fs::current_path(), root / (row.driveAfter == 1 ? "a" : "c"));
    gemergencyclosegks();
  }
  start("mouse off\n");
  program->fileDialog.drives.directories = {"", "", root / "missing"};
  EXPECT_FALSE(showInfoText(*program));  // the start drive does not answer
  fs::current_path(before);
  fs::remove_all(root);
}

// Callers draw in the picture after the operations that end with transformation 1 and
// select it themselves after the others.
TEST_F(Dialogs, EachOperationLeavesItsTransformation) {
  struct Row {
    const char* name;
    std::function<void(Program&)> operation;
    int transformation;
  };
  const Row rows[] = {
      {"showPromptLine", [](Program& p) { showPromptLine(p, 1, "Text"); }, 1},
      {"showArrow", [](Program& p) { showArrow(p, 4, 1, 1, "Text"); }, 1},
      {"clearPicture", [](Program& p) { clearPicture(p); }, 1},
      {"askYesNo", [](Program& p) { askYesNo(p, 6, "Frage?", UndoButton::shown); }, 1},
      {"waitForOk", [](Program& p) { waitForOk(p, 7); }, 1},
      {"readPromptText", [](Program& p) { readPromptText(p, 4, 40); }, 1},
      {"promptButton", [](Program& p) { promptButton(p, 1, 0, 1, "Knopf", false, 0); }, 20},
      {"blinkKey", [](Program& p) { blinkKey(p, 1, 0); }, 20},
      {"clearPromptArea", [](Program& p) { clearPromptArea(p, TopEdge::erased); }, 20},
      {"drawKeyCap", [](Program& p) { drawKeyCap(p, 3, 2, 1); }, 20},
      {"drawKeyFrame", [](Program& p) { drawKeyFrame(p, 3, 2, 1); }, 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start("mouse off\nkey j\nkey Return\n");
    gselnormtran(row.transformation == 1 ? 20 : 1);
    row.operation(*program);
    int tnr = -1;
    ginqcurntrannum(&tnr);
    EXPECT_EQ(tnr, row.transformation);
    gemergencyclosegks();
  }
}

// Whatever a dialog wrote (question, box, buttons, hint, cursor, typed text) is gone
// when it returns: the screen is as it was before, pixel for pixel.
TEST_F(Dialogs, EachDialogLeavesTheScreenAsItFoundIt) {
  struct Row {
    const char* name;
    const char* script;
    std::function<void(Program&)> dialog;
  };
  const auto yesNo = [](int line, int withUndo) {
    return [=](Program& p) { askYesNo(p, line, " Doch drucken? ", undoButton(withUndo)); };
  };
  const Row rows[] = {
      {"yes/no by keys after a hint", "mouse off\nkey x\nkey j\n", yesNo(5, 1)},
      {"yes/no without Undo on the last line", "mouse off\nkey x\nkey n\n", yesNo(8, 0)},
      {"yes/no by mouse", "mouse on\nclick 20 -1.0 3.3\nclick 20 0.2 2.2\n", yesNo(6, 0)},
      {"yes/no by the right button", "mouse on\nclick 20 0 2.2 right\n", yesNo(6, 1)},
      {"a question too long for one line", "mouse off\nkey n\n",
       [](Program& p) { askYesNo(p, 6, "\x8Enderungen speichern?", UndoButton::shown); }},
      {"Ok by key", "mouse off\nwait 300\nkey q\n", [](Program& p) { waitForOk(p, 7); }},
      {"Ok by mouse", "mouse on\nclick 20 -1.2 1.3\n", [](Program& p) { waitForOk(p, 7); }},
      {"text after Return", "mouse off\ntype abc\nkey Backspace\nwait 300\nkey Return\n",
       [](Program& p) { readPromptText(p, 4, 40); }},
      {"text after Esc", "mouse off\ntype abcdefghij\nkey Esc\n",
       [](Program& p) { readPromptText(p, 4, 40); }},
      {"long text after Return", "mouse off\ntype abcdefghijklmnopq\nkey Backspace\nkey Return\n",
       [](Program& p) { readPromptText(p, 4, 40); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    start(row.script);
    clearPromptArea(*program);
    const std::vector<std::uint8_t> before = platform.screen.pixels;
    row.dialog(*program);
    EXPECT_TRUE(platform.screen.pixels == before);
    gemergencyclosegks();
  }
}

// The longest prompt texts, 16 characters, are shown whole, and erasing them leaves the
// frame line at the prompt column's right edge as it was.
TEST_F(Dialogs, SixteenCharacterTextsAreWholeAndErasedWithoutHarmToTheFrame) {
  for (const std::string& text : {std::string("einander zu nah."), std::string("auf einer Linie."),
                                  cp437("Schnitt löschen?")}) {
    SCOPED_TRACE(text);
    start("mouse off\n");
    clearPromptArea(*program);
    const std::vector<std::uint8_t> before = platform.screen.pixels;
    showPromptLine(*program, 5, text);
    const std::vector<std::uint8_t> shown = platform.screen.pixels;
    erasePromptLine(*program, 5, text);
    EXPECT_TRUE(platform.screen.pixels == before);
    // The last character shows: the text without it looks different.
    showPromptLine(*program, 5, text.substr(0, 15) + " ");
    EXPECT_FALSE(platform.screen.pixels == shown);
    gemergencyclosegks();
  }
}

// A question answered by mouse leaves the line below it alone: picking keeps its
// "Zurück:" on line 7 through a question on line 6.
TEST_F(Dialogs, AQuestionByMouseKeepsTheTextBelowIt) {
  start("mouse on\nclick 20 0.2 2.2\n");
  clearPromptArea(*program);
  showPromptLine(*program, 7, cp437("Zurück:"));
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  EXPECT_EQ(askYesNo(*program, 6, cp437(" Diese Fläche?")), Answer::no);
  EXPECT_TRUE(platform.screen.pixels == before);
}

// Drucken is also called from the net view, which draws on in the picture afterwards.
TEST_F(Dialogs, PrintingEndsWithThePictureSelected) {
  const char* path = std::getenv("PATH");
  const std::string savedPath = path != nullptr ? path : "";
  setenv("PATH", "/nonexistent", 1);  // no print system: the printer is not ready
  start("mouse off\nkey n\n");
  gselnormtran(promptTransformation);
  printScreen(*program);
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_NE(trace().find("\"betriebsbereit.\""), std::string::npos);
  int tnr = -1;
  ginqcurntrannum(&tnr);
  EXPECT_EQ(tnr, 1);
}

TEST(PromptButtons, LimitsBelongToTheButton) {
  const PromptButton button{1, {{{-1, 2}, {0.5, 2}, {0.5, 2.6}, {-1, 2.6}}}};
  struct Row {
    Gpoint point;
    bool inside;
  };
  const Row rows[] = {{{-1, 2}, true},       {{0.5, 2.6}, true}, {{0, 2.3}, true},
                      {{-1.01, 2.3}, false}, {{0, 2.61}, false}, {{0.51, 2}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.point.x << " " << row.point.y);
    EXPECT_EQ(pointInButton(row.point, button), row.inside);
  }
}

}  // namespace

// The title screen, Info, Kopieren and Drucken as the user meets them: the program run
// headless from a script, checked through its trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "print_system.h"
#include "program_session.h"
#include "screen_layout.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

// A text the trace shows: transformation, point, colour and the text.
struct ShownText {
  int tnr = 0;
  double x = 0, y = 0;
  int colour = 0;
  std::string text;
};

std::vector<ShownText> textsShown(const ProgramRun& run) {
  std::vector<ShownText> texts;
  for (const std::string& line : traceWith(run, "text ")) {
    // Skips the five characters of "text ", so that the four numbers come first: text 20 -1.8 6 2
    // "The file:" gives 20, -1.8, 6 and 2.
    std::istringstream in(line.substr(5));
    ShownText shown;
    in >> shown.tnr >> shown.x >> shown.y >> shown.colour;
    const auto quote = line.find('"');
    // Takes what lies between the first quote and the one that ends the line. With the first quote
    // at 17 in a line of 28 characters, that is 28 - 17 - 2 = 9 characters, "The file:".
    shown.text = line.substr(quote + 1, line.size() - quote - 2);
    texts.push_back(shown);
  }
  return texts;
}

// Two credit lines, the request and the ten lines of the title box, each a fixed number
// of units u below the one before; then the blinking cursor behind the request.
TEST(TitleScreen, TextsStandWhereTheLayoutPutsThem) {
  ProgramSetup setup;
  setup.script = "mouse off\nkey Space\n";
  const std::vector<ShownText> texts = textsShown(runProgram(setup));
  // The checks below index up to 13: two credit lines, the request at 2, the title box at 3 to 12
  // and the cursor at 13.
  ASSERT_GE(texts.size(), 14u);
  // The height h and the unit u are worked back from the first two texts, so the test holds for
  // any screen height: the first credit line stands at 0.92 h and the second 1.5 u below it.
  const double h = texts[0].y / 0.92;
  const double u = (texts[0].y - texts[1].y) / 1.5;
  ASSERT_GT(u, 0);
  EXPECT_EQ(texts[2].text, " Bitte eine Taste drücken... ");
  EXPECT_EQ(texts[2].x, 0.97);
  EXPECT_EQ(texts[2].y, 0.01);
  // The first step is negative and lifts the start to 7 u above the middle; the others go down.
  // The second line thus stands at 0.5 h + 5.5 u and the last at 0.5 h - 9.5 u.
  const double steps[] = {-7, 1.5, 2, 2, 1.5, 2, 1.5, 1, 3, 2};
  double y = 0.5 * h;
  for (int i = 0; i < 10; ++i) {
    const ShownText& line = texts[3 + i];
    SCOPED_TRACE(line.text);
    y -= steps[i] * u;
    // Since h and u come from numbers printed in the trace, a small rounding error is allowed.
    EXPECT_NEAR(line.y, y, 1e-4);
    EXPECT_EQ(line.x, 0.5);
  }
  EXPECT_EQ(texts[3].text, "Z I D A V E V E");
  EXPECT_EQ(texts[4].text, "(Deutsche Version von Vistrano 2.0, September 1994)");
  EXPECT_EQ(texts[5].text, "- Ein Computerwerkzeug für die Raumgeometrie -");
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(texts[i].tnr, 0);
    EXPECT_EQ(texts[i].colour, 1) << texts[i].text;
  }
  EXPECT_EQ(texts[13].text, " ");
  EXPECT_EQ(texts[13].y, 0.01);
}

// The lines Info wrote into the picture, in order.
std::vector<std::string> infoShown(const ProgramRun& run) {
  std::vector<std::string> texts;
  // Transformation 1 with x -0.95 is the left edge of the info text, which tells its lines from
  // other texts in the trace.
  for (const std::string& line : traceWith(run, "text 1 -0.95 ")) {
    const auto quote = line.find('"');
    texts.push_back(line.substr(quote + 1, line.size() - quote - 2));
  }
  return texts;
}

// An empty file name means that no info file exists. The script passes the title screen, chooses
// Info with Left and Return, and leaves it with x. The directory is gone on return, so callers can
// check only the run's result and trace.
ProgramRun runInfo(const std::string& fileName, const std::string& content) {
  ProgramSetup setup;
  setup.workDir = freshDirectory("info");
  if (!fileName.empty()) std::ofstream(setup.workDir / fileName, std::ios::binary) << content;
  setup.script = "mouse off\nkey Space\nkey Left\nkey Return\nkey x\n";
  ProgramRun run = runProgram(setup);
  fs::remove_all(setup.workDir);
  return run;
}

std::string numberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Zeile " + std::to_string(i) + "\n";
  return text;
}

TEST(Info, ShowsNineteenLines) {
  const ProgramRun run = runInfo("info.txt", numberedLines(25));
  const std::vector<std::string> shown = infoShown(run);
  ASSERT_EQ(shown.size(), 19u);
  EXPECT_EQ(shown.front(), "Zeile 1");
  EXPECT_EQ(shown.back(), "Zeile 19");
  EXPECT_EQ(traceWith(run, "text 1 -0.95 -0.9 2 \"Zeile 19\"").size(), 1u);
  EXPECT_EQ(countWith(run, "not found."), 0);
  EXPECT_EQ(countWith(run, "\"Verlassen:   \""), 1);
}

TEST(Info, LongLineWrapsAndUtf8IsRead) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('a' + i % 26);
  const ProgramRun run = runInfo("INFO.TXT", hundred + "\nGrößen\nohne Zeilenende");
  // The first 70 characters fill one line, the character at index 70 is left out at the wrap, and
  // indices 71 to 99 give a second line of 29. The last line of the file has no newline and is not
  // shown.
  const std::vector<std::string> expected = {hundred.substr(0, 70), hundred.substr(71), "Größen"};
  EXPECT_EQ(infoShown(run), expected);
}

TEST(Info, TheSeventiethCharacterOfALineIsShownInsideThePicture) {
  ScratchDir dir("info70");
  std::ofstream(dir.path / "info.txt") << std::string(69, ' ') << "X\n";
  const fs::path shot = dir.path / "info.png";
  ProgramSetup setup;
  setup.workDir = dir.path;
  setup.script =
      "mouse off\nkey Space\nkey Left\nkey Return\nsnapshot " + shot.string() + "\nkey x\n";
  const ProgramRun run = runProgram(setup);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The inside of the picture frame on the vga screen: nothing else is drawn there.
  const std::vector<Rgb> picture = insideFrame(readSnapshot(shot));
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(std::ranges::any_of(picture, [&](Rgb pixel) { return pixel != picture.front(); }));
}

TEST(Info, EmptyFileShowsNothingButCountsAsShown) {
  const ProgramRun run = runInfo("info.txt", "");
  EXPECT_TRUE(infoShown(run).empty());
  EXPECT_EQ(countWith(run, "not found."), 0);
  EXPECT_EQ(countWith(run, "\"Verlassen:   \""), 1);
}

TEST(Info, MissingFileIsReported) {
  const ProgramRun run = runInfo("", "");
  EXPECT_TRUE(infoShown(run).empty());
  expectInOrder(run, {"text 20 -1.8 6 2 \"The file:\"", "text 20 -1.8 5 2 \"INFO.TXT\"",
                      "text 20 -1.8 4 2 \"with info-text\"", "text 20 -1.8 3 2 \"not found.\"",
                      "\"Verlassen:   \""});
}

TEST(Info, CopyNoticeFitsThePromptColumn) {
  ProgramSetup setup;
  setup.script = "mouse off\nkey Space\nkey Left\nkey K\nkey x\n";
  const ProgramRun run = runProgram(setup);
  const auto lines = traceWith(run, "text 20 -1.8 ");
  ASSERT_GE(lines.size(), 8u);
  for (int line = 1; line <= 7; ++line) {
    const std::string head = "text 20 -1.8 " + std::to_string(8 - line) + " 2 \"";
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const auto& l) { return l.rfind(head, 0) == 0; });
    ASSERT_NE(found, lines.end()) << "line " << line;
    EXPECT_LE(found->size() - head.size() - 1, 15u) << *found;
  }
  EXPECT_EQ(countWith(run, "text 20 -1.8 0 2 \"Verlassen:   \""), 1);
}

// The print systems the tests meet: a default printer that is ready, none at all, one
// that is disabled, and no print system (neither lpstat nor lp on PATH).
enum class PrintSystem { ready, noDefault, disabled, missing };

// Stand-in print commands: lpstat answers as the print system; lp notes what it was given,
// and takes it unless told to refuse.
struct PrintSetup {
  explicit PrintSetup(PrintSystem system, bool lpRefuses = false) : dir(freshDirectory("print")) {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "work");
    if (system == PrintSystem::missing) return;
    command("lpstat", system == PrintSystem::ready      ? lpstatReady("buero")
                      : system == PrintSystem::disabled ? lpstatDisabled("buero")
                                                        : "echo 'no system default destination'");
    command("lp", "echo \"$@\" >> " + (dir / "lp.txt").string() + (lpRefuses ? "; exit 1" : ""));
  }
  ~PrintSetup() { fs::remove_all(dir); }
  void command(const std::string& name, const std::string& body) const {
    std::ofstream(dir / "bin" / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(dir / "bin" / name, fs::perms::owner_all);
  }
  ProgramRun run(const std::string& script, const fs::path& workDir = {}) const {
    ProgramSetup setup;
    setup.script = script;
    setup.workDir = workDir.empty() ? dir / "work" : workDir;
    setup.env["PATH"] = (dir / "bin").string();
    return runProgram(setup);
  }
  std::string lpCalls() const {
    std::ifstream in(dir / "lp.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir;
};

TEST(Print, ReadyPrinterPrintsAtOnceAndSaysWhere) {
  const PrintSetup print(PrintSystem::ready);
  const ProgramRun run = print.run("mouse off\nkey Space\nkey D\n");
  EXPECT_EQ(countWith(run, "Drucker nicht"), 0);
  EXPECT_EQ(countWith(run, "bell"), 1);
  EXPECT_EQ(countWith(run, "print druck-001.png"), 1);
  EXPECT_TRUE(fs::exists(print.dir / "work" / "druck-001.png"));
  EXPECT_EQ(print.lpCalls(), "-d buero " + (print.dir / "work" / "druck-001.png").string() + "\n");
  expectInOrder(run, {"print druck-001.png", "text 20 -1.8 7 2 \"gedruckt auf\"",
                      "text 20 -1.8 6 2 \"buero\""});
}

TEST(Print, WithoutAReadyPrinterAsksFirst) {
  struct Row {
    const char* name;
    PrintSystem system;
    const char* script;
    bool saved;
  };
  // The answers stand on prompt line 5 (y 3): "Ja " from x -2, "    Nein " from -1,
  // "          Undo" from 0.5.
  const Row rows[] = {
      {"Nein", PrintSystem::noDefault, "mouse off\nkey Space\nkey D\nkey n\n", false},
      {"Esc", PrintSystem::noDefault, "mouse off\nkey Space\nkey D\nkey Esc\n", false},
      {"Undo key", PrintSystem::noDefault, "mouse off\nkey Space\nkey D\nkey u\n", false},
      {"Ja", PrintSystem::noDefault, "mouse off\nkey Space\nkey D\nkey j\n", true},
      {"Ja, printer disabled", PrintSystem::disabled, "mouse off\nkey Space\nkey D\nkey j\n", true},
      {"Ja, no print system", PrintSystem::missing, "mouse off\nkey Space\nkey D\nkey j\n", true},
      {"right button", PrintSystem::noDefault,
       "mouse on\nkey Space\nclick 9 0 0\nclick 20 -1.5 3.2 right\n", false},
      {"Nein clicked", PrintSystem::noDefault,
       "mouse on\nkey Space\nclick 9 0 0\nclick 20 -0.5 3.2\n", false},
      {"Undo clicked", PrintSystem::noDefault,
       "mouse on\nkey Space\nclick 9 0 0\nclick 20 1.0 3.2\n", false},
      {"Ja clicked", PrintSystem::noDefault,
       "mouse on\nkey Space\nclick 9 0 0\nclick 20 -1.5 3.2\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PrintSetup print(row.system);
    const ProgramRun run = print.run(row.script);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"Drucker nicht\""), 1);
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"betriebsbereit.\""), 1);
    EXPECT_EQ(countWith(run, "text 20 -1.8 4 0 \" Doch drucken? \""), 1);
    EXPECT_EQ(countWith(run, "bell"), row.saved ? 2 : 1);
    EXPECT_EQ(countWith(run, "print druck-001.png"), row.saved ? 1 : 0);
    EXPECT_EQ(fs::exists(print.dir / "work" / "druck-001.png"), row.saved);
    EXPECT_EQ(print.lpCalls(), "");  // nothing is sent to a printer that is not ready
    // "Ja" saves the hardcopy as a file and says which.
    EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"gespeichert als\""), row.saved ? 1 : 0);
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"druck-001.png\""), row.saved ? 1 : 0);
    EXPECT_EQ(countWith(run, "gedruckt auf"), 0);
  }
}

// A hardcopy that cannot be written, or that the printer does not take, is reported with
// its reason between the failure and the Ok, and gets no success bell; a hardcopy the
// printer refused stays as a file, and the menu then says so.
TEST(Print, FailureIsShownWithItsReason) {
  struct Row {
    const char* name;
    bool lpRefuses;
    const char* workDir;  // where the program runs; empty: a writable directory
    std::string reason;
    bool saved;
  };
  // Not even root can create a file in /proc.
  const Row rows[] = {{"printer refuses the job", true, "", "Drucker lehnt ab", true},
                      {"no file can be written", false, "/proc", "Ordner fehlt", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PrintSetup print(PrintSystem::ready, row.lpRefuses);
    const ProgramRun run = print.run("mouse off\nkey Space\nkey D\nkey x\n", row.workDir);
    EXPECT_EQ(run.exitCode, 0);
    expectInOrder(run, {"text 20 -1.8 7 2 \"Drucken\"", "text 20 -1.8 5 2 \"" + row.reason + "\"",
                        "text 20 -1.8 6 2 \"mißlungen...\"", "text 20 -1.8 4 2 \"Verlassen:   \""});
    EXPECT_EQ(run.err, "vistrano: druck-001.png: " + row.reason + "\n");
    EXPECT_EQ(countWith(run, "bell"), 0);
    EXPECT_EQ(countWith(run, "gedruckt auf"), 0);
    EXPECT_EQ(countWith(run, "text 20 -1.8 6 2 \"druck-001.png\""), row.saved ? 1 : 0);
  }
}

// The rows of the prompt area of the vga screen below the entry boxes, left of its edge.
std::vector<Rgb> promptAreaOf(const fs::path& shot) {
  return regionOf(readSnapshot(shot), 0, 250, 124, 478);
}

// The confirmation stays until the next key or click, which erases it and then does what
// it always does: here it opens the Schnitt menu.
TEST(Print, TheConfirmationStaysUntilTheNextKeyOrClick) {
  struct Row {
    const char* name;
    std::string start, print, next;
  };
  const Row rows[] = {
      {"keyboard", "mouse off\nkey Space\n", "key D\n", "key Right\n"},
      {"mouse", "mouse on\nkey Space\n", "click 9 0 0\n", "click 3 0 0\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PrintSetup print(PrintSystem::ready);
    const fs::path shots = print.dir / "work";
    const auto shot = [&](const char* name) {
      return "snapshot " + (shots / name).string() + "\n";
    };
    const ProgramRun run = print.run(row.start + shot("before.png") + row.print + "wait 1000\n" +
                                     shot("confirmed.png") + row.next + shot("after.png"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(countWith(run, "\"gedruckt auf\""), 1);
    EXPECT_NE(promptAreaOf(shots / "confirmed.png"), promptAreaOf(shots / "before.png"));
    EXPECT_EQ(promptAreaOf(shots / "after.png"), promptAreaOf(shots / "before.png"));
    const auto confirmed = std::ranges::find(run.trace, "text 20 -1.8 6 2 \"buero\"");
    ASSERT_NE(confirmed, run.trace.end());
    EXPECT_NE(std::find(confirmed, run.trace.end(), "text 7 -0.7 0 2 \"Löschen   \""),
              run.trace.end());
  }
}

}  // namespace

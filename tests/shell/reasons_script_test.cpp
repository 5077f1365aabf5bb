// Failures with their reason and confirmations of where the work went, as the user meets
// them: the real program run headless, checked through its trace, its standard error and
// snapshots.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_text.h"
#include "program_session.h"
#include "screen_layout.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

const std::string keyboardStart = "mouse off\nkey Space\n";

std::string sampleText(const std::string& name) {
  return readText(fs::path(VISTRANO_FIGURES_DIR) / name);
}

// The trace line of a text on prompt line n (1 to 8) in the text colour.
std::string onLine(int n, const std::string& text) {
  return "text 20 -1.8 " + std::to_string(8 - n) + " 2 \"" + text + "\"";
}

// The rows of the prompt area of the vga screen below the entry boxes, left of its edge.
std::vector<Rgb> promptAreaOf(const fs::path& shot) {
  return regionOf(readSnapshot(shot), 0, 250, 124, 478);
}

// A cube as a.fig and a file that gives no solid as b.fig or b.p; Laden the cube, then the
// bad file (saved work is listed before the figures), confirm its failure.
TEST(FailedLaden, SaysWhyOnThePromptAndOnStandardErrorAndKeepsTheWork) {
  const std::string cube = sampleText("cube.fig");
  struct Row {
    const char* name;
    const char* file;
    std::string text;
    std::vector<std::string> reason;  // the prompt lines right above "mißlungen..."
    const char* err;                  // the line on standard error
  };
  const Row rows[] = {
      {"typing error",
       "b.fig",
       "4\nA 1 1 1\nB 1 -1 -l\nC -1 1 -1\nD -1 -1 1\n",
       {"Zeile 3:", "Zahl erwartet"},
       "vistrano: b.fig: Zeile 3: Zahl erwartet\n"},
      {"decimal comma",
       "b.fig",
       "4\nA 0,941624 1 1\n",
       {"Zeile 2:", "Komma statt", "Punkt?"},
       "vistrano: b.fig: Zeile 2: Komma statt Punkt?\n"},
      {"empty", "b.fig", "", {"leere Datei"}, "vistrano: b.fig: leere Datei\n"},
      {"not text",
       "b.fig",
       std::string("\x89PNG\r\n\x1a\n\0\0", 10),
       {"keine Textdatei"},
       "vistrano: b.fig: keine Textdatei\n"},
      {"L-shaped",
       "b.fig",
       "12\nA 0 0 0\nB 2 0 0\nC 2 1 0\nD 1 1 0\nE 1 2 0\nF 0 2 0\n"
       "G 0 0 1\nH 2 0 1\nI 2 1 1\nJ 1 1 1\nK 1 2 1\nL 0 2 1\n18\n1 2\n2 3\n3 4\n4 5\n5 6\n"
       "6 1\n7 8\n8 9\n9 10\n10 11\n11 12\n12 7\n1 7\n2 8\n3 9\n4 10\n5 11\n6 12\n",
       {"nicht konvex bei", "Ecke 4"},
       "vistrano: b.fig: nicht konvex bei Ecke 4\n"},
      {"saved work cut short",
       "b.p",
       "3 3 1\n0 0 0\n1 0 0\n",
       {"Zeile 4:", "Ecke 3 fehlt"},
       "vistrano: b.p: Zeile 4: Ecke 3 fehlt\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSession session;
    session.write("a.fig", cube);
    session.write(row.file, row.text);
    const bool workFirst = fs::path(row.file).extension() == ".p";
    const std::string first =
        "key L\n" + std::string(workFirst ? "key Down\n" : "") + "key Return\n";
    const std::string bad = "key L\n" + std::string(workFirst ? "" : "key Down\n") + "key Return\n";
    const ProgramRun& run = session.start(keyboardStart + first + session.snapshot(0) + bad +
                                          session.snapshot(1) + "key x\n" + session.snapshot(2));
    const int top = 7 - static_cast<int>(row.reason.size());
    for (std::size_t i = 0; i < row.reason.size(); ++i) {
      expectInOrder(run, {onLine(top + static_cast<int>(i), row.reason[i]),
                          onLine(7, "mißlungen..."), onLine(8, "Verlassen:   ")});
    }
    EXPECT_EQ(run.err, row.err);
    // The work before stays, and so does its picture.
    EXPECT_EQ(session.picture(1), session.picture(0));
    EXPECT_EQ(session.picture(2), session.picture(0));
  }
}

// Speichern into a folder that takes no new file, and with a file name the system refuses.
TEST(FailedSpeichern, SaysWhy) {
  ScratchDir readOnly("read-only");
  fs::permissions(readOnly.path, fs::perms::owner_read | fs::perms::owner_exec);
  fs::path driveA = readOnly.path;
  if (::geteuid() == 0) {
    // Root writes into any folder of its own; sysfs takes no new file from anyone.
    const int fd = ::open("/sys/vistrano.p", O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0 || errno != EACCES) GTEST_SKIP() << "no folder here refuses root";
    driveA = "/sys";
  }
  ProgramSession session;
  session.write("cube.fig", sampleText("cube.fig"));
  session.setup.env["VISTRANO_DRIVE_A"] = driveA.string();
  const ProgramRun& run =
      session.start(keyboardStart +
                    "key L\nkey Return\nkey S\nkey j\nkey a\nkey Return\ntype kugel\n"
                    "key Return\n" +
                    session.snapshot(0) + "key x\n");
  expectInOrder(run, {onLine(5, "Ordner"), onLine(6, "schreibgeschützt"), onLine(7, "mißlungen..."),
                      onLine(8, "Verlassen:   ")});
  EXPECT_EQ(run.err, "vistrano: kugel.p: Ordner schreibgeschützt\n");
  EXPECT_EQ(countWith(run, "gespeichert als"), 0);
  fs::permissions(readOnly.path, fs::perms::owner_all);
}

// After Speichern "gespeichert als" and the name stand on the first prompt lines until the
// next key or click, which erases them and then does what it always does (here it opens
// the Schnitt menu).
TEST(Speichern, IsConfirmedUntilTheNextKeyOrClick) {
  struct Row {
    const char* name;
    bool mouse;
    std::string next;
  };
  const Row rows[] = {{"key", false, "key Right\n"}, {"click", true, "click 3 0 0\n"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSession session;
    session.write("cube.fig", sampleText("cube.fig"));
    const ProgramRun& run = session.start(loadFirstFile(row.mouse, false) + session.snapshot(0) +
                                          speichern(row.mouse, "kugel", false) + "wait 1000\n" +
                                          session.snapshot(1) + row.next + session.snapshot(2));
    ASSERT_TRUE(fs::exists(session.dir / "kugel.p"));
    expectInOrder(run, {onLine(1, "gespeichert als"), onLine(2, "kugel.p"),
                        "text 7 -0.7 0 2 \"Löschen   \""});
    EXPECT_NE(promptAreaOf(session.shot(1)), promptAreaOf(session.shot(0)));
    EXPECT_EQ(promptAreaOf(session.shot(2)), promptAreaOf(session.shot(0)));
  }
}

}  // namespace

// Laden, Speichern and the drive choice as the user meets them: the real program run
// headless from scripts on fixture directories, checked through its trace and through
// snapshots of the picture area.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/fig_file.h"
#include "model/work_file.h"
#include "program_session.h"
#include "sample_files.h"
#include "screen_layout.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string sampleFig(const std::string& name) {
  return fileText(fs::path(VISTRANO_FIGURES_DIR) / (name + ".fig"));
}

// Saved work of a sample solid, with a cutting plane z = d when d is given.
std::string sampleWork(const std::string& name, std::optional<double> cutD = std::nullopt) {
  Solid solid, section;
  EXPECT_TRUE(readFigText(sampleFig(name), solid, 0.05, nullptr)) << name;
  if (cutD) section.faces.push_back(Face{0, 0, 1, *cutD, {}});
  return workFileText(solid, section, cutD.has_value());
}

// A rectangle of pixels of a snapshot of the default (vga) screen.
using Picture = std::vector<Rgb>;
struct Region {
  int left, top, right, bottom;  // pixels, rows counted downwards, limits included
};

Picture regionIn(const fs::path& snapshot, const Region& region) {
  return regionOf(readSnapshot(snapshot), region.left, region.top, region.right, region.bottom);
}

Picture pictureIn(const fs::path& snapshot) {
  return insideFrame(readSnapshot(snapshot));
}

// Pictures compared as a whole (their bytes would flood a failure message).
bool same(const Picture& a, const Picture& b) {
  return a == b;
}

bool isEmpty(const Picture& picture) {
  return !picture.empty() &&
         std::ranges::all_of(picture, [&](Rgb pixel) { return pixel == picture.front(); });
}

std::string repeat(const std::string& line, int times) {
  std::string lines;
  for (int i = 0; i < times; ++i) lines += line + "\n";
  return lines;
}

const std::string keyboardStart = "mouse off\nkey Space\n";
const std::string mouseStart = "mouse on\nkey Space\n";
const std::string laden = "key L\n";
const std::string ladenByMouse = "click 7 0 0\n";

// The names written on a list line (1 to 6), in order.
std::vector<std::string> namesOnLine(const ProgramRun& run, int line) {
  const std::string prefix = "text 20 -1.8 " + std::to_string(8 - line) + " 2 \"";
  std::vector<std::string> names;
  for (const std::string& entry : run.trace) {
    if (entry.rfind(prefix, 0) == 0) {
      names.push_back(entry.substr(prefix.size(), entry.size() - prefix.size() - 1));
    }
  }
  return names;
}

std::string padded(std::string name) {
  name.resize(12, ' ');
  return name;
}

// Ten solids in a list of 7 .p and 3 .fig names: the order the list shows them in,
// each with the solid it holds.
struct ListFile {
  std::string name;
  std::string solid;
};
const std::vector<ListFile> tenFiles = {{"alpha.p", "cube"},    {"Bravo.P", "tetra"},
                                        {"charlie.p", "octa"},  {"delta.p", "prism3"},
                                        {"echo.p", "pyramid4"}, {"foxtrot.p", "prism5"},
                                        {"golf.p", "house"},    {"hotel.fig", "dodeca"},
                                        {"india.FIG", "icosa"}, {"juliet.fig", "frustum"}};

void writeListFile(const fs::path& dir, const ListFile& file) {
  const bool work =
      fs::path(file.name).extension() == ".p" || fs::path(file.name).extension() == ".P";
  writeFile(dir / file.name, work ? sampleWork(file.solid) : sampleFig(file.solid));
}

// The picture each solid gives when it is the only file of the drive and Return loads it.
std::map<std::string, Picture> referencePictures(const std::vector<ListFile>& files) {
  std::vector<std::future<std::pair<std::string, Picture>>> runs;
  for (const ListFile& file : files) {
    runs.push_back(std::async(std::launch::async, [file] {
      ScratchDir dir("single");
      writeListFile(dir.path, file);
      ProgramSession session(dir.path);
      session.start(keyboardStart + laden + "key Return\n" + session.snapshot(0));
      return std::pair{file.solid, session.picture(0)};
    }));
  }
  std::map<std::string, Picture> pictures;
  for (auto& run : runs) pictures.insert(run.get());
  return pictures;
}

const std::map<std::string, Picture>& tenPictures() {
  static const std::map<std::string, Picture> pictures = referencePictures(tenFiles);
  return pictures;
}

struct ChoiceRow {
  const char* name;
  std::string input;  // after the list is shown; Return or a click on a line ends it
  int loaded;         // index in the list of the file that must be loaded
};

// Runs every row as one Laden in a single session and checks which solid each one drew.
void expectChoices(const std::vector<ListFile>& files, const std::string& start,
                   const std::string& open, const std::vector<ChoiceRow>& rows) {
  ScratchDir dir("list");
  for (const ListFile& file : files) writeListFile(dir.path, file);
  ProgramSession session(dir.path);
  std::string script = start;
  for (const ChoiceRow& row : rows)
    script += open + row.input + session.snapshot(static_cast<int>(&row - rows.data()));
  const ProgramRun& run = session.start(script);
  EXPECT_EQ(countWith(run, "mißlungen..."), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::string& solid = files[static_cast<std::size_t>(rows[i].loaded)].solid;
    EXPECT_TRUE(same(session.picture(static_cast<int>(i)), tenPictures().at(solid)))
        << "not " << solid;
  }
}

TEST(FileList, WorkFilesFirstThenFiguresEachSortedWhateverTheCase) {
  ScratchDir dir("order");
  for (auto file = tenFiles.rbegin(); file != tenFiles.rend(); ++file)
    writeListFile(dir.path, *file);
  writeFile(dir.path / "notes.txt", "not a solid");
  writeFile(dir.path / "cube.pfig", "not a solid");
  fs::create_directory(dir.path / "folder.fig");
  ProgramSession session(dir.path);
  // Down to the last name scrolls one name at a time; one more wraps to the first.
  const ProgramRun& run =
      session.start(keyboardStart + laden + repeat("key Down", 10) + "key Esc\n");
  const std::vector<std::string> firstPage = {"alpha", "Bravo", "charlie",
                                              "delta", "echo",  "foxtrot"};
  for (int line = 1; line <= 6; ++line) {
    SCOPED_TRACE(line);
    ASSERT_FALSE(namesOnLine(run, line).empty());
    EXPECT_EQ(namesOnLine(run, line).front(),
              padded(firstPage[static_cast<std::size_t>(line - 1)]));
  }
  EXPECT_EQ(namesOnLine(run, 1),
            (std::vector<std::string>{padded("alpha"), padded("Bravo"), padded("charlie"),
                                      padded("delta"), padded("echo"), padded("alpha")}));
  EXPECT_EQ(
      namesOnLine(run, 6),
      (std::vector<std::string>{padded("foxtrot"), padded("golf"), padded("hotel.fig"),
                                padded("india.FIG"), padded("juliet.fig"), padded("foxtrot")}));
  // The decorations of the keyboard form: the arrows beside lines 1 and 6.
  EXPECT_EQ(countWith(run, "text 20 1.39249 7 1 \"↑\""), 1);
  EXPECT_EQ(countWith(run, "text 20 1.39249 2 1 \"↓\""), 1);
}

TEST(FileList, KeysMoveTheCursorScrollAndWrap) {
  expectChoices(
      tenFiles, keyboardStart, laden,
      {
          {"Return on the first line", "key Return\n", 0},
          {"Down on line 6 scrolls", repeat("key Down", 6) + "key Return\n", 6},
          {"Down on the last name wraps", repeat("key Down", 10) + "key Return\n", 0},
          {"Up on the first name wraps to the last", "key Up\nkey Return\n", 9},
          {"Up on line 1 scrolls back", "key End\n" + repeat("key Up", 6) + "key Return\n", 3},
          {"End", "key End\nkey Return\n", 9},
          {"Page down stops at the last page", "key Down\nkey PgDn\nkey Return\n", 5},
          {"Page down twice changes nothing more", "key PgDn\nkey PgDn\nkey Return\n", 4},
          {"Page up after page down", "key PgDn\nkey PgUp\nkey Return\n", 0},
          {"Home", "key Down\nkey Down\nkey End\nkey Home\nkey Return\n", 0},
          {"Other keys are ignored", "key Down\nkey x\nkey Left\nkey Return\n", 1},
      });
}

TEST(FileList, KeysInAListOfFour) {
  const std::vector<ListFile> four(tenFiles.begin(), tenFiles.begin() + 4);
  expectChoices(four, keyboardStart, laden,
                {
                    {"End puts the cursor on line 4", "key End\nkey Return\n", 3},
                    {"Up wraps to the last name", "key Up\nkey Return\n", 3},
                    {"Down on the last name wraps", repeat("key Down", 4) + "key Return\n", 0},
                    {"Page down changes nothing", "key Down\nkey PgDn\nkey Return\n", 1},
                });
}

// Line n is clicked in its middle; the scroll column at x 1.6. Its arrow buttons stand
// from 6.89 to 7.64 and from 2.01 to 2.76; with ten names the thumb, 0.75 high, runs from
// under the upper one (first name on top) to over the lower one (last page).
std::string clickLine(int line) {
  return "click 20 -1 " + std::to_string(8 - line + 0.25) + "\n";
}
std::string clickScroll(double y) {
  return "click 20 1.6 " + std::to_string(y) + "\n";
}
std::string wheel(int notches) {
  return "wheel 20 0 4 " + std::to_string(notches) + "\n";
}

TEST(FileList, MouseLinesAndScrollBar) {
  const std::string up = clickScroll(7.3), down = clickScroll(2.4);
  const std::string pageOn = clickScroll(4.0);
  expectChoices(
      tenFiles, mouseStart, ladenByMouse,
      {
          {"a line", clickLine(3), 2},
          {"lower arrow: one name on", down + clickLine(1), 1},
          {"lower arrow again and again", down + down + down + clickLine(1), 3},
          {"upper arrow at the top changes nothing", up + clickLine(1), 0},
          {"the thumb changes nothing", clickScroll(6.5) + clickLine(1), 0},
          {"track below the thumb: a page on", pageOn + clickLine(1), 4},
          {"lower arrow at the end changes nothing", pageOn + down + clickLine(6), 9},
          {"upper arrow: one name back", pageOn + up + up + clickLine(1), 2},
          {"track above the thumb: a page back", pageOn + clickScroll(6.0) + clickLine(1), 0},
          {"beside the lines nothing happens",
           clickScroll(7.9) + "click 20 -1 0.5\n" + clickLine(4), 3},
      });
}

TEST(FileList, TheWheelScrollsOneNameANotch) {
  expectChoices(tenFiles, mouseStart, ladenByMouse,
                {
                    {"towards the user: names on", wheel(-2) + clickLine(1), 2},
                    {"away at the top: nothing", wheel(1) + clickLine(1), 0},
                    {"past the end: the last page", wheel(-9) + clickLine(6), 9},
                    {"towards, then away", wheel(-3) + wheel(2) + clickLine(1), 1},
                });
}

// The rows of the horizontal lines in the scroll column (pixel column 109, two inside its
// left edge) from the top of the upper arrow button to the foot of the lower one, inside
// the list's frame.
std::vector<int> scrollEdgeRows(const fs::path& snapshot) {
  const Snapshot shot = readSnapshot(snapshot);
  std::vector<int> rows;
  for (int row = 250; row <= 425; ++row) {
    const Rgb pixel = regionOf(shot, 109, row, 109, row).front();
    if (pixel != Rgb{255, 255, 255} && (rows.empty() || rows.back() != row - 1)) {
      rows.push_back(row);
    }
  }
  return rows;
}

TEST(FileList, ThumbShowsThePlaceInTheList) {
  ScratchDir dir("thumb");
  for (const ListFile& file : tenFiles) writeListFile(dir.path, file);
  ProgramSession session(dir.path);
  // The cursor's cross waits beside the lines, off the scroll column.
  const std::string aside = "move 20 -1 0.5\n";
  const ProgramRun& run =
      session.start(mouseStart + ladenByMouse + aside + session.snapshot(0) + clickScroll(4.0) +
                    aside + session.snapshot(1) + clickScroll(7.3) + aside + session.snapshot(2) +
                    "click 20 0 4 right\n");
  // The arrow buttons' edges, then the thumb's: under the upper button at the top, over
  // the lower one on the last page, a quarter of its way up after one name back.
  const std::vector<int> top = scrollEdgeRows(session.shot(0));
  const std::vector<int> end = scrollEdgeRows(session.shot(1));
  const std::vector<int> between = scrollEdgeRows(session.shot(2));
  ASSERT_EQ(top.size(), 5u);
  ASSERT_EQ(end.size(), 5u);
  ASSERT_EQ(between.size(), 6u);
  const int thumb = 22, quarter = 25;  // 0.75 and 3.39 / 4 of the prompt's 29.2 rows a unit
  EXPECT_NEAR(top[2] - top[1], thumb, 1);
  EXPECT_NEAR(end[3] - end[2], thumb, 1);
  EXPECT_EQ(end[3], top[3]);
  EXPECT_NEAR(between[3] - between[2], thumb, 1);
  EXPECT_NEAR(end[2] - between[2], quarter, 1);
  EXPECT_EQ(namesOnLine(run, 1).back(), padded("delta"));
}

// With nothing to choose, Return, Esc and the right button all end Laden with nothing
// loaded: the work loaded before stays, and so does its picture.
TEST(Loading, NothingChosenKeepsTheWork) {
  ScratchDir driveC("empty"), driveA("a");
  writeFile(driveA.path / "cube.fig", sampleFig("cube"));
  struct Row {
    const char* name;
    std::string start, open, toA, toC, leave;
  };
  const std::vector<Row> rows = {
      {"Return", keyboardStart, laden, "key a\n", "key c\n", "key Return\n"},
      {"Esc", keyboardStart, laden, "key A\n", "key C\n", "key Esc\n"},
      {"right button", mouseStart, ladenByMouse, "click 12 -0.6 0\n", "click 12 0.6 0\n",
       "click 20 0 4 right\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSession session(driveC.path);
    session.setup.env["VISTRANO_DRIVE_A"] = driveA.path.string();
    const bool byMouse = row.start == mouseStart;
    const std::string choose = byMouse ? clickLine(1) : "key Return\n";
    const ProgramRun& run =
        session.start(row.start + row.open + row.toA + choose + session.snapshot(0) + row.open +
                      row.toC + row.leave + session.snapshot(1));
    EXPECT_FALSE(isEmpty(session.picture(0)));
    EXPECT_TRUE(same(session.picture(1), session.picture(0)));
    EXPECT_EQ(countWith(run, "mißlungen..."), 0);
    EXPECT_EQ(countWith(run, "text 12 -0.6 0 2 \"A\""), 2);
  }
}

// The current drive, a drive that names no directory and one that is not named at all
// change nothing: the screen stays as it was, and C:'s file is still the one loaded.
TEST(DriveChoice, CurrentOrUnavailableDriveChangesNothing) {
  ScratchDir driveC("c"), elsewhere("elsewhere");
  writeFile(driveC.path / "cube.fig", sampleFig("cube"));
  writeFile(elsewhere.path / "plain", "a file, not a directory");
  for (const bool byMouse : {false, true}) {
    SCOPED_TRACE(byMouse ? "mouse" : "keys");
    ProgramSession session(driveC.path);
    session.setup.env["VISTRANO_DRIVE_A"] = (elsewhere.path / "missing").string();
    session.setup.env["VISTRANO_DRIVE_B"] = (elsewhere.path / "plain").string();
    const std::string tries = byMouse ? "click 12 0.6 0\nclick 12 -0.6 0\nclick 12 0 0\n"
                                      : "key c\nkey a\nkey b\nkey C\n";
    const std::string before = session.snapshot(0), after = session.snapshot(1);
    const ProgramRun& run = session.start(
        (byMouse ? mouseStart + ladenByMouse : keyboardStart + laden) + before + tries + after +
        (byMouse ? clickLine(1) : "key Return\n") + session.snapshot(2));
    EXPECT_TRUE(fileText(session.shot(0)) == fileText(session.shot(1)));
    EXPECT_FALSE(isEmpty(session.picture(2)));
    EXPECT_EQ(countWith(run, "text 12 0.6 0 2 \"C\""), 1);
    EXPECT_EQ(countWith(run, "text 12 -0.6 0 2"), 0);
    EXPECT_EQ(countWith(run, "text 12 0 0 2"), 0);
    EXPECT_EQ(namesOnLine(run, 1), std::vector<std::string>{padded("cube.fig")});
  }
}

// A drive change shows the new list from its top: the cursor back on line 1, the thumb
// back under the top button, so the one name of the new drive is the one chosen.
TEST(DriveChoice, NewListStartsFromItsTop) {
  ScratchDir driveC("c"), driveA("a");
  for (const ListFile& file : tenFiles) writeListFile(driveC.path, file);
  writeListFile(driveA.path, {"only.p", "tetra"});
  for (const bool byMouse : {false, true}) {
    SCOPED_TRACE(byMouse ? "mouse" : "keys");
    ProgramSession session(driveC.path);
    session.setup.env["VISTRANO_DRIVE_A"] = driveA.path.string();
    const std::string choose =
        byMouse ? mouseStart + ladenByMouse + clickScroll(4.0) + "click 12 -0.6 0\n" +
                      "move 20 -1 0.5\n" + session.snapshot(1) + clickLine(1)
                : keyboardStart + laden + repeat("key Down", 8) + "key a\nkey Return\n";
    const ProgramRun& run = session.start(choose + session.snapshot(0));
    EXPECT_TRUE(same(session.picture(0), tenPictures().at("tetra")));
    EXPECT_EQ(namesOnLine(run, 1).back(), padded("only"));
    if (byMouse) {
      // The thumb stands right under the upper arrow button again.
      const std::vector<int> edges = scrollEdgeRows(session.shot(1));
      ASSERT_EQ(edges.size(), 5u);
      EXPECT_NEAR(edges[2] - edges[1], 22, 1);
    }
  }
}

// Drives named relative to the start directory stay where they are when another drive
// is current: C: to A: to B: and back to C:.
TEST(DriveChoice, RelativeDirectoriesBelongToTheStartDirectory) {
  ScratchDir driveC("relative");
  fs::create_directory(driveC.path / "disk_a");
  fs::create_directory(driveC.path / "disk_b");
  writeFile(driveC.path / "disk_a" / "tetra.fig", sampleFig("tetra"));
  writeFile(driveC.path / "disk_b" / "octa.fig", sampleFig("octa"));
  writeFile(driveC.path / "cube.fig", sampleFig("cube"));
  ProgramSession session(driveC.path);
  session.setup.env["VISTRANO_DRIVE_A"] = "disk_a";
  session.setup.env["VISTRANO_DRIVE_B"] = "disk_b";
  const ProgramRun& run = session.start(
      keyboardStart + laden + "key a\nkey b\nkey c\nkey b\nkey Esc\n" + laden + "key Esc\n");
  EXPECT_EQ(namesOnLine(run, 1),
            (std::vector<std::string>{padded("cube.fig"), padded("tetra.fig"), padded("octa.fig"),
                                      padded("cube.fig"), padded("octa.fig"), padded("octa.fig")}));
  EXPECT_EQ(countWith(run, "text 12 0 0 2 \"B\""), 2);
}

TEST(Loading, EverySampleSolidThroughTheDialog) {
  ScratchDir dir("samples");
  const std::vector<fs::path> samples = sampleSolidFiles(VISTRANO_FIGURES_DIR);
  for (const fs::path& sample : samples) fs::copy_file(sample, dir.path / sample.filename());
  ProgramSession session(dir.path);
  std::string script = keyboardStart;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    script += laden + repeat("key Down", static_cast<int>(i)) + "key Return\n" +
              session.snapshot(static_cast<int>(i));
  }
  const ProgramRun& run = session.start(script);
  EXPECT_EQ(countWith(run, "mißlungen..."), 0);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    SCOPED_TRACE(samples[i].filename().string());
    EXPECT_FALSE(isEmpty(session.picture(static_cast<int>(i))));
    if (i > 0) {
      EXPECT_FALSE(
          same(session.picture(static_cast<int>(i)), session.picture(static_cast<int>(i - 1))));
    }
  }
}

// The lessons shipped with the samples come first in the list, and each loads with the
// question about its cut; "Ja" draws the section.
TEST(Loading, EveryLessonThroughTheDialogWithItsCut) {
  ScratchDir dir("lessons");
  std::vector<std::string> lessons;
  for (const fs::path& lesson : lessonFiles(VISTRANO_FIGURES_DIR)) {
    fs::copy_file(lesson, dir.path / lesson.filename());
    lessons.push_back(lesson.stem().string());
  }
  for (const fs::path& sample : sampleSolidFiles(VISTRANO_FIGURES_DIR))
    fs::copy_file(sample, dir.path / sample.filename());
  ProgramSession session(dir.path);
  std::string script = keyboardStart;
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    script += laden + repeat("key Down", static_cast<int>(i)) + "key Return\nkey j\n";
  }
  const ProgramRun& run = session.start(script);
  EXPECT_EQ(countWith(run, "mißlungen..."), 0);
  EXPECT_EQ(countWith(run, "\" Mit Schnitt?\""), static_cast<int>(lessons.size()));
  const std::vector<std::string> firstLines = namesOnLine(run, 1);
  ASSERT_FALSE(firstLines.empty());
  EXPECT_EQ(firstLines.front(), padded(lessons.front()));
}

// A long name shows its first 11 characters and a mark, and still loads the file it names.
TEST(Loading, LongNamesLoadTheFilesTheyName) {
  ScratchDir dir("long");
  writeFile(dir.path / "a_rather_long_name.p", sampleWork("cube"));
  writeFile(dir.path / "Dodecahedron.FIG", sampleFig("dodeca"));
  ProgramSession session(dir.path);
  const ProgramRun& run =
      session.start(keyboardStart + laden + "key Return\n" + session.snapshot(0) + laden +
                    "key Down\nkey Return\n" + session.snapshot(1));
  EXPECT_EQ(namesOnLine(run, 1).front(), "a_rather_lo»");
  EXPECT_EQ(namesOnLine(run, 2).front(), "Dodecahedro»");
  EXPECT_EQ(countWith(run, "mißlungen..."), 0);
  EXPECT_FALSE(isEmpty(session.picture(0)));
  EXPECT_FALSE(isEmpty(session.picture(1)));
}

// A name cut in the list stands whole below it, on lines 7 and 8, while the list cursor is
// on it, with and without a mouse; a name too long for both keeps its end, where names
// alike are told apart. A short name leaves the lines empty.
TEST(Loading, TheCursorsNameStandsWholeBelowTheList) {
  ScratchDir dir("whole");
  writeFile(dir.path / "Würfel_Klasse_9a_Übung_1.p", sampleWork("cube"));
  writeFile(dir.path / "Würfel_Klasse_9a_Übung_2.p", sampleWork("tetra"));
  writeFile(dir.path / "Würfelförmige_Übungsaufgabe_für_Klasse_12.fig", sampleFig("octa"));
  writeFile(dir.path / "zylinder.fig", sampleFig("cylinder"));
  const std::string line7 = "text 20 -1.8 1 2 \"", line8 = "text 20 -1.8 0 2 \"";
  const Region lines7And8{2, 432, 123, 477}, leftColumnBelowEntry5{0, 212, 125, 479};
  // Without a mouse the cursor starts on line 1; with one, the first Down shows it there
  // and moves it on. Either way three take it to zylinder.fig.
  for (const std::string& start : {keyboardStart, mouseStart}) {
    SCOPED_TRACE(start);
    ProgramSession session(dir.path);
    const ProgramRun& run =
        session.start(start + session.snapshot(0) + laden + repeat("key Down", 3) +
                      session.snapshot(1) + "key Esc\n" + session.snapshot(2));
    expectInOrder(run, {line7 + "Würfel_Klasse_9a_Übu\"", line8 + "ng_2\"",
                        line7 + "Würfelförmige_Übungs\"", line8 + "»e_für_Klasse_12.fig\""});
    EXPECT_TRUE(same(regionIn(session.shot(1), lines7And8), regionIn(session.shot(0), lines7And8)));
    EXPECT_TRUE(same(regionIn(session.shot(2), leftColumnBelowEntry5),
                     regionIn(session.shot(0), leftColumnBelowEntry5)));
  }
}

// "mißlungen...", and the work loaded before stays as it was.
TEST(Loading, BrokenFilesFailVisiblyAndKeepTheWork) {
  // In list order: the .p names, then the .fig names; the good cube comes last.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"a_short.p", sampleWork("cube").substr(0, 120)},
      {"b_words.p", "not saved work"},
      {"c_empty.fig", ""},
      {"d_words.fig", "eight corners and twelve edges"},
      {"e_flat.fig", "3\nA 0 0 0\nB 1 0 0\nC 0 1 0\n3\n1 2\n2 3\n3 1\n"},
      {"f_edge.fig", "4\nA 0 0 0\nB 1 0 0\nC 0 1 0\nD 0 0 1\n1\n1 9\n"},
  };
  ScratchDir dir("broken");
  writeFile(dir.path / "z_good.fig", sampleFig("cube"));
  for (const auto& [name, text] : broken) writeFile(dir.path / name, text);
  ProgramSession session(dir.path);
  const int count = static_cast<int>(broken.size());
  std::string script = keyboardStart;
  for (int index = 0; index < count; ++index) {
    script += laden + repeat("key Down", count) + "key Return\n" + session.snapshot(2 * index) +
              laden + repeat("key Down", index) + "key Return\nkey x\n" +
              session.snapshot(2 * index + 1);
  }
  const ProgramRun& run = session.start(script);
  EXPECT_EQ(countWith(run, "text 20 -1.8 1 2 \"mißlungen...\""), count);
  EXPECT_EQ(countWith(run, "\"Verlassen:   \""), count);
  for (int index = 0; index < count; ++index) {
    SCOPED_TRACE(broken[static_cast<std::size_t>(index)].first);
    EXPECT_FALSE(isEmpty(session.picture(2 * index)));
    EXPECT_TRUE(same(session.picture(2 * index + 1), session.picture(2 * index)));
  }
}

// Every way through Laden leaves the drive box (entry box 6) and the prompt area below
// it as they were, pixel for pixel: the list, its decorations and the questions are gone.
TEST(Loading, EveryWayOutLeavesThePromptAreaAsItWas) {
  struct Row {
    const char* name;
    std::string keys;
  };
  const std::vector<Row> rows = {
      {"cancelled", "key Esc\n"},
      {"loaded", "key Down\nkey Down\nkey Return\n"},
      {"loaded with its cut", "key Return\nkey j\n"},
      {"a file that cannot be read", "key Down\nkey Return\nkey x\n"},
      {"after a drive change", "key a\nkey Return\n"},
  };
  ScratchDir driveC("c"), driveA("a");
  writeFile(driveC.path / "a_cut.p", sampleWork("cube", 0.5));
  writeFile(driveC.path / "b_broken.p", "not saved work");
  writeFile(driveC.path / "c_cube.fig", sampleFig("cube"));
  ProgramSession session(driveC.path);
  session.setup.env["VISTRANO_DRIVE_A"] = driveA.path.string();
  std::string script = keyboardStart;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int before = static_cast<int>(2 * i);
    script += session.snapshot(before) + laden + rows[i].keys + session.snapshot(before + 1);
  }
  session.start(script);
  const Region leftColumnBelowEntry5{0, 212, 125, 479};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_TRUE(same(regionIn(session.shot(static_cast<int>(2 * i + 1)), leftColumnBelowEntry5),
                     regionIn(session.shot(static_cast<int>(2 * i)), leftColumnBelowEntry5)));
  }
}

// A stored cut is offered; "Ja" draws its section, "Nein" leaves the solid alone, and a
// plane that misses the solid is not offered at all.
TEST(Loading, StoredCutIsDrawnOnYes) {
  ScratchDir dir("cut");
  writeFile(dir.path / "a_cut.p", sampleWork("cube", 0.5));
  writeFile(dir.path / "b_far.p", sampleWork("cube", 5.0));
  writeFile(dir.path / "c_plain.p", sampleWork("cube"));
  for (const bool byMouse : {false, true}) {
    SCOPED_TRACE(byMouse ? "mouse" : "keys");
    ProgramSession session(dir.path);
    const std::string open = byMouse ? ladenByMouse : laden;
    const std::string yes = byMouse ? "click 20 -1.0 2.2\n" : "key j\n";
    const std::string no = byMouse ? "click 20 0.2 2.2\n" : "key n\n";
    const ProgramRun& run = session.start(
        (byMouse ? mouseStart : keyboardStart) + open + (byMouse ? clickLine(1) : "key Return\n") +
        yes + session.snapshot(0) + open + (byMouse ? clickLine(1) : "key Return\n") + no +
        session.snapshot(1) + open + (byMouse ? clickLine(2) : "key Down\nkey Return\n") +
        session.snapshot(2) + open + (byMouse ? clickLine(3) : "key Down\nkey Down\nkey Return\n") +
        session.snapshot(3));
    EXPECT_EQ(countWith(run, "\" Mit Schnitt?\""), 2);
    const Picture plain = session.picture(3);
    EXPECT_FALSE(isEmpty(plain));
    EXPECT_FALSE(same(session.picture(0), plain));
    EXPECT_TRUE(same(session.picture(1), plain));
    EXPECT_TRUE(same(session.picture(2), plain));
  }
}

// The words of the last line of a file.
int wordsOfLastLine(const std::string& text) {
  const std::size_t begin = text.rfind('\n', text.size() - 2);
  std::istringstream line(text.substr(begin == std::string::npos ? 0 : begin + 1));
  int words = 0;
  for (std::string word; line >> word;) ++words;
  return words;
}

// Saving, then loading what was saved, gives the same drawing; a name typed in capitals
// keeps them.
TEST(Saving, SavedWorkLoadsBackToTheSameDrawing) {
  struct Row {
    const char* name;
    std::string file, text;
    bool cut;      // the file holds a cut, shown on loading
    bool keepCut;  // the answer to " Mit Schnitt?" when saving
  };
  const std::vector<Row> rows = {
      {"figure file", "z.fig", sampleFig("house"), false, false},
      {"work with its cut", "z.p", sampleWork("prism5", 0.3), true, true},
      {"work saved without its cut", "z.p", sampleWork("prism5", 0.3), true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir dir("save");
    writeFile(dir.path / row.file, row.text);
    ProgramSession session(dir.path);
    const std::string showCut = row.cut ? "key j\n" : "";
    const std::string saveCut = row.cut ? (row.keepCut ? "key j\n" : "key n\n") : "";
    const ProgramRun& run =
        session.start(keyboardStart + laden + "key Return\n" + showCut + session.snapshot(0) +
                      "key S\nkey n\ntype KOPIE\nkey Return\n" + saveCut + laden + "key Return\n" +
                      (row.keepCut ? "key j\n" : "") + session.snapshot(1));
    EXPECT_EQ(countWith(run, "\"Laufw.wechsel?\""), 1);
    EXPECT_EQ(countWith(run, "\" Mit Schnitt?\""), (row.cut ? 2 : 0) + (row.keepCut ? 1 : 0));
    ASSERT_TRUE(fs::exists(dir.path / "KOPIE.p"));
    EXPECT_FALSE(fs::exists(dir.path / "kopie.p"));
    const std::string saved = fileText(dir.path / "KOPIE.p");
    EXPECT_EQ(wordsOfLastLine(saved) == 5, row.keepCut) << saved;
    EXPECT_FALSE(isEmpty(session.picture(1)));
    EXPECT_EQ(same(session.picture(0), session.picture(1)), row.keepCut || !row.cut);
  }
}

// An existing name, in any case of its letters, is refused with "Anderer Name" and asked
// again; Esc then leaves without saving. A name may begin with a digit.
TEST(Saving, ExistingNamesAreNeverOverwritten) {
  ScratchDir dir("existing");
  writeFile(dir.path / "cube.fig", sampleFig("cube"));
  writeFile(dir.path / "kubus.p", "kept as it is");
  writeFile(dir.path / "ALT.P", "kept too");
  ProgramSession session(dir.path);
  const std::string save = "key S\nkey n\n";
  const ProgramRun& run = session.start(keyboardStart + laden + "key Down\nkey Down\nkey Return\n" +
                                        save + "type kubus\nkey Return\nkey Esc\n" + save +
                                        "type Alt\nkey Return\ntype 1neu\nkey Return\n");
  EXPECT_EQ(countWith(run, "text 20 -1.8 4 2 \"Anderer Name\""), 2);
  EXPECT_EQ(fileText(dir.path / "kubus.p"), "kept as it is");
  EXPECT_EQ(fileText(dir.path / "ALT.P"), "kept too");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path))
    names.push_back(entry.path().filename());
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"1neu.p", "ALT.P", "cube.fig", "kubus.p"}));
  EXPECT_FALSE(fileText(dir.path / "1neu.p").empty());
}

// Names of up to 40 characters, with capitals, blanks, signs, umlauts and ß, are saved
// whole as UTF-8 file names, confirmed whole and listed with their first 11 characters
// and a mark. An empty name, one holding a slash or beginning with a dot is refused with
// the reason, and asked again; an umlaut in another case is the same letter for a taken
// name.
TEST(Saving, LongNamesAndTheReasonsANameIsRefused) {
  ScratchDir dir("longnames");
  writeFile(dir.path / "cube.fig", sampleFig("cube"));
  writeFile(dir.path / "ärger.p", "kept as it is");
  const std::string longName = "Größter Würfel-Schnitt Nr_2 Klasse 9b Ü1";  // 40 characters
  const std::string save = "key S\nkey n\n";
  ProgramSession session(dir.path);
  const ProgramRun& run = session.start(
      keyboardStart + laden + "key Down\nkey Return\n" + save +
      "key Return\ntype   \nkey Return\n" +
      "key Backspace\nkey Backspace\nkey Backspace\ntype a/b\nkey Return\n" +
      "key Backspace\nkey Backspace\nkey Backspace\ntype .x\nkey Return\n" +
      "key Backspace\nkey Backspace\ntype ÄRGER\nkey Return\n" + repeat("key Backspace", 5) +
      "type " + longName + "\nkey Return\n" + laden + "key Esc\n");
  std::vector<std::string> reasons = traceWith(run, "text 20 -1.8 4 2 ");
  std::erase(reasons, "text 20 -1.8 4 2 \"" + std::string(12, ' ') + "\"");  // the lists
  std::erase(reasons, "text 20 -1.8 4 2 \"Klasse 9b Ü1.p\"");                // the confirmation
  EXPECT_EQ(reasons,
            (std::vector<std::string>{
                "text 20 -1.8 4 2 \"Name fehlt\"", "text 20 -1.8 4 2 \"Name fehlt\"",
                "text 20 -1.8 4 2 \"Kein / oder \\\\\"", "text 20 -1.8 4 2 \"Punkt am Anfang\"",
                "text 20 -1.8 4 2 \"Anderer Name\""}));
  EXPECT_EQ(fileText(dir.path / "ärger.p"), "kept as it is");
  EXPECT_FALSE(fileText(dir.path / (longName + ".p")).empty());
  // The confirmation names the file whole, in lines of the narrow face.
  expectInOrder(
      run, {"text 20 -1.8 7 2 \"gespeichert als\"", "text 20 -1.8 6 2 \"Größter\"",
            "text 20 -1.8 5 2 \"Würfel-Schnitt Nr_2\"", "text 20 -1.8 4 2 \"Klasse 9b Ü1.p\""});
  EXPECT_EQ(namesOnLine(run, 2).back(), "Größter Wür»");
}

// Every way through Speichern leaves the picture, the drive box (entry box 6) and the
// prompt area below it as they were, pixel for pixel.
TEST(Saving, EveryWayOutLeavesTheScreenAsItWas) {
  struct Row {
    const char* name;
    std::string keys;
  };
  const std::vector<Row> rows = {
      {"saved", "key n\ntype erst\nkey Return\n"},
      {"Undo at the drive question", "key u\n"},
      {"Esc at the name", "key n\ntype weg\nkey Esc\n"},
      {"an existing name, then Esc", "key n\ntype erst\nkey Return\nkey Esc\n"},
      {"another drive, then saved", "key j\nkey a\nkey c\nkey Return\ntype zweit\nkey Return\n"},
  };
  ScratchDir driveC("c"), driveA("a");
  writeFile(driveC.path / "cube.fig", sampleFig("cube"));
  ProgramSession session(driveC.path);
  session.setup.env["VISTRANO_DRIVE_A"] = driveA.path.string();
  std::string script = keyboardStart + laden + "key Return\n";
  // A key that chooses nothing takes the confirmation of a save away again.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int before = static_cast<int>(2 * i);
    script += session.snapshot(before) + "key S\n" + rows[i].keys + "key x\n" +
              session.snapshot(before + 1);
  }
  session.start(script);
  const Region leftColumnBelowEntry5{0, 212, 125, 479};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const fs::path before = session.shot(static_cast<int>(2 * i));
    const fs::path after = session.shot(static_cast<int>(2 * i + 1));
    EXPECT_TRUE(same(pictureIn(after), pictureIn(before)));
    EXPECT_TRUE(
        same(regionIn(after, leftColumnBelowEntry5), regionIn(before, leftColumnBelowEntry5)));
  }
  EXPECT_TRUE(fs::exists(driveC.path / "erst.p"));
  EXPECT_TRUE(fs::exists(driveC.path / "zweit.p"));
}

// "Laufw.wechsel?": "Ja" lets the user switch drives by letter before naming the file;
// Undo ends the command. Nothing loaded: nothing to save, nothing asked.
TEST(Saving, DriveChangeUndoAndNothingLoaded) {
  ScratchDir driveC("c"), driveA("a");
  writeFile(driveC.path / "cube.fig", sampleFig("cube"));
  ProgramSession session(driveC.path);
  session.setup.env["VISTRANO_DRIVE_A"] = driveA.path.string();
  const ProgramRun& run =
      session.start(keyboardStart + "key S\n" + laden + "key Return\n" +
                    "key S\nkey j\nkey x\nkey a\nkey Return\ntype aufa\nkey Return\n" +
                    "key S\nkey u\nkey S\nkey n\ntype nicht\nkey Esc\n");
  EXPECT_EQ(countWith(run, "\"Laufw.wechsel?\""), 3);
  EXPECT_EQ(countWith(run, "\"Welches\""), 1);
  EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"            C\""), 1);
  EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"            A\""), 2);
  EXPECT_TRUE(fs::exists(driveA.path / "aufa.p"));
  EXPECT_FALSE(fs::exists(driveC.path / "aufa.p"));
  EXPECT_FALSE(fs::exists(driveA.path / "nicht.p"));
  EXPECT_EQ(std::distance(fs::directory_iterator(driveC.path), fs::directory_iterator()), 1);
}

// A drive whose directory takes no new files (the kernel's /proc): the failure is said,
// not passed over.
TEST(Saving, FailedWriteIsReported) {
  ScratchDir driveC("c");
  writeFile(driveC.path / "cube.fig", sampleFig("cube"));
  ProgramSession session(driveC.path);
  session.setup.env["VISTRANO_DRIVE_A"] = "/proc";
  const ProgramRun& run =
      session.start(keyboardStart + laden + "key Return\nkey S\nkey j\nkey a\nkey Return\n" +
                    "type verloren\nkey Return\nkey x\n" + session.snapshot(0));
  EXPECT_EQ(countWith(run, "text 20 -1.8 1 2 \"mißlungen...\""), 1);
  EXPECT_EQ(countWith(run, "\"Verlassen:   \""), 1);
  EXPECT_FALSE(fs::exists("/proc/verloren.p"));
  EXPECT_FALSE(isEmpty(session.picture(0)));
}

}  // namespace

// Saved work (.p): exact text, round trips, the optional cut line, malformed files, and
// writing through a temporary file.
#include "model/work_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "comma_locale.h"
#include "model/fig_file.h"
#include "model/file_io.h"
#include "temp_dir.h"

namespace {

// A triangle in the plane z = 0 and a cut.
const Solid triangle{{{0, 0, 0}, {1.25, -0.5, 0}, {0, 1, 0}},
                     {{0, 1, EdgeKind::unclassified, 1},
                      {1, 2, EdgeKind::unclassified, 1},
                      {2, 0, EdgeKind::unclassified, 0}},
                     {{0, 0, 1, 0, {0, 1, 2}}}};
// A cut is a Solid holding nothing but one face: the plane's four numbers and an empty ring. The
// normal has length 1, as 0.36 + 0.64 = 1.
const Solid cut{{}, {}, {{0.6, 0, 0.8, 1, {}}}};
// Positions count from 0 in memory and from 1 in the text, so edge {2, 0} becomes "3 1" and ring
// {0, 1, 2} becomes "1 2 3", closed by -1. The kind and mark of an edge are not written: the third
// edge has mark 0, yet its line looks like the others.
const std::string triangleText =
    "3 3 1\n"
    "0.000000 0.000000 0.000000\n"
    "1.250000 -0.500000 0.000000\n"
    "0.000000 1.000000 0.000000\n"
    "1 2\n"
    "2 3\n"
    "3 1\n"
    "0.000000 0.000000 1.000000 0.000000 1 2 3 -1\n";
// Laid out like a face line; as the ring is empty, -1 follows the four reals directly.
const std::string cutLine = "0.600000 0.000000 0.800000 1.000000 -1\n";

// ASSERT_TRUE returns without a value and so cannot stand in a function that returns a Solid.
// EXPECT_TRUE records a failed load, and the caller carries on with whatever the cube then holds.
Solid loadedCube() {
  Solid cube;
  EXPECT_TRUE(readFigFile(VISTRANO_FIGURES_DIR "/cube.fig", cube, 0.05, nullptr));
  return cube;
}

TEST(WorkFileText, IsTheFixedPointLayoutWithTheCutOnlyWhenAskedAndPresent) {
  EXPECT_EQ(workFileText(triangle, cut, true), triangleText + cutLine);
  EXPECT_EQ(workFileText(triangle, cut, false), triangleText);
  // Asking for the cut adds nothing, not even a blank line, when the section has no face.
  EXPECT_EQ(workFileText(triangle, Solid{}, true), triangleText);
}

TEST(WorkFile, ReadsBackToTheSameSolidAndRewritesToTheSameBytes) {
  const Solid cube = loadedCube();
  for (const bool withCut : {false, true}) {
    SCOPED_TRACE(withCut ? "with the cut" : "without the cut");
    TempDir dir;
    const auto first = dir.path / "first.p";
    ASSERT_TRUE(writeWorkFile(first, cube, cut, withCut));
    Solid read, section;
    ASSERT_TRUE(readWorkFile(first, read, section));
    ASSERT_EQ(read.vertices.size(), cube.vertices.size());
    for (std::size_t i = 0; i < cube.vertices.size(); ++i) {
      // Half a unit of the sixth decimal is the most that writing can shift a value: 0.1234567 is
      // written as 0.123457, which is 3e-7 off.
      EXPECT_NEAR(read.vertices[i].x, cube.vertices[i].x, 5e-7);
      EXPECT_NEAR(read.vertices[i].y, cube.vertices[i].y, 5e-7);
      EXPECT_NEAR(read.vertices[i].z, cube.vertices[i].z, 5e-7);
    }
    ASSERT_EQ(read.edges.size(), cube.edges.size());
    for (std::size_t i = 0; i < cube.edges.size(); ++i) {
      EXPECT_EQ(read.edges[i].v1, cube.edges[i].v1);
      EXPECT_EQ(read.edges[i].v2, cube.edges[i].v2);
      // The text has no field for the mark, so the reader has to supply it: every edge comes back
      // with 1.
      EXPECT_EQ(read.edges[i].marked, 1);
    }
    ASSERT_EQ(read.faces.size(), cube.faces.size());
    for (std::size_t i = 0; i < cube.faces.size(); ++i) {
      EXPECT_NEAR(read.faces[i].d, cube.faces[i].d, 5e-7);
      EXPECT_EQ(read.faces[i].ring, cube.faces[i].ring);
    }
    ASSERT_EQ(section.faces.size(), withCut ? 1u : 0u);
    // Rounding may happen only once. The values read back already have six decimals, so writing
    // them again must give the same digits, and the bytes can be compared although the coordinates
    // above need a margin.
    const auto second = dir.path / "second.p";
    ASSERT_TRUE(writeWorkFile(second, read, section, withCut));
    EXPECT_EQ(readText(second), readText(first));
  }
}

// The tail after the last face is optional and never makes the read fail: whatever is not four
// reals followed at once by -1 leaves the section empty, and the solid before it still loads.
TEST(WorkFile, CutLineIsKeptOnlyWhenItIsFourRealsAndMinusOne) {
  struct Row {
    const char* name;
    std::string tail;
    bool hasCut;
  };
  const Row rows[] = {
      {"no cut line", "", false},
      {"ends in -1", cutLine, true},
      {"ends in 2", "0.6 0 0.8 1 2\n", false},
      {"no terminator", "0.6 0 0.8 1\n", false},
      {"three reals", "0.6 0 0.8\n", false},
      {"not a number", "0.6 zero 0.8 1 -1\n", false},
      {"line ends CR LF", "0.6 0 0.8 1 -1\r\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid solid, section;
    ASSERT_TRUE(readWorkText(triangleText + row.tail, solid, section));
    EXPECT_EQ(workFileText(solid, {}, false), triangleText);
    ASSERT_EQ(section.faces.size(), row.hasCut ? 1u : 0u);
    if (row.hasCut) {
      // The short numbers of the tail, such as 0.6, come back in the fixed layout as 0.600000, and
      // CR LF as a plain line feed.
      EXPECT_EQ(workFileText(solid, section, true), triangleText + cutLine);
    }
  }
}

// Line ends only separate numbers here. The second text puts the whole triangle on one line, with
// a tab among the blanks and no final line end, and still gives the same solid.
TEST(WorkFile, AcceptsCarriageReturnLineEndsAndAnyWhitespace) {
  std::string crlf;
  for (char c : triangleText) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& text :
       {crlf, std::string("3 3 1 0 0 0 1.25 -0.5 0 0 1 0\t1 2 2 3 3 1 0 0 1 0 1 2 3 -1")}) {
    Solid solid, section;
    ASSERT_TRUE(readWorkText(text, solid, section));
    EXPECT_EQ(workFileText(solid, {}, false), triangleText);
  }
}

// Each with the reason it gives, as the prompt and standard error say it.
TEST(WorkFile, MalformedFilesFailWithTheirReasonAndLeaveTheSlotsEmpty) {
  struct Row {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Row rows[] = {
      {"empty", "", "leere Datei"},
      {"not text", std::string("3 3 1\n\0\0\0", 9), "keine Textdatei"},
      {"counts not numbers", "three 3 1\n", "Zeile 1: Zahl erwartet"},
      {"counts missing", "3 3\n", "Zeile 2: Anzahl fehlt"},
      {"negative count", "3 -3 1\n", "Zeile 1: Anzahl zu klein"},
      {"count beyond int", "99999999999 0 0\n", "Zeile 1: Zahl erwartet"},
      {"count larger than the data", "2000000000 0 0\n0 0 0\n", "Zeile 3: Ecke 2 fehlt"},
      {"truncated vertex", "1 0 0\n0.5 0.5\n", "Zeile 3: Ecke 1 fehlt"},
      {"vertex not a number", "1 0 0\n0.5 x 0.5\n", "Zeile 2: Zahl erwartet"},
      {"decimal comma", "1 0 0\n0,5 0.5 0.5\n", "Zeile 2: Komma statt Punkt?"},
      {"vertex infinite", "1 0 0\n0.5 inf 0.5\n", "Zeile 2: Zahl erwartet"},
      {"vertex nan", "1 0 0\nnan 0 0.5\n", "Zeile 2: Zahl erwartet"},
      {"edge position 0", "2 1 0\n0 0 0\n1 1 1\n0 2\n", "Zeile 4: keine Ecke 0"},
      {"edge position negative", "2 1 0\n0 0 0\n1 1 1\n1 -2\n", "Zeile 4: keine Ecke -2"},
      {"edge position beyond", "2 1 0\n0 0 0\n1 1 1\n1 3\n", "Zeile 4: keine Ecke 3"},
      {"edge truncated", "2 1 0\n0 0 0\n1 1 1\n1\n", "Zeile 5: Kante 1 fehlt"},
      {"ring without -1", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1 0 1 1", "Zeile 5: -1 am Ende fehlt"},
      {"ring ends early", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1 0 1\n", "Zeile 6: -1 am Ende fehlt"},
      {"ring entry 0", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1 0 0 -1\n", "Zeile 5: keine Kante 0"},
      {"ring entry beyond", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1 0 2 -1\n", "Zeile 5: keine Kante 2"},
      {"ring entry -2", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1 0 -2 -1\n", "Zeile 5: keine Kante -2"},
      {"plane truncated", "2 1 1\n0 0 0\n1 1 1\n1 2\n0 0 1\n", "Zeile 6: Fläche 1 fehlt"},
      {"fewer faces than counted", "3 3 2\n" + triangleText.substr(6), "Zeile 9: Fläche 2 fehlt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both slots start filled, so the checks for emptiness below prove that a failed read clears
    // them rather than leaving them as they were.
    Solid solid = triangle;
    Solid section = cut;
    ReadFault fault;
    EXPECT_FALSE(readWorkText(row.text, solid, section, &fault));
    EXPECT_TRUE(solid.vertices.empty() && solid.edges.empty() && solid.faces.empty());
    EXPECT_TRUE(section.faces.empty());
    EXPECT_EQ(faultText(fault, " "), row.reason);
  }
}

// The limit itself is still allowed. The first text exceeds it by the length of triangleText, the
// second fills it to the last byte; the blanks used as padding count towards the size but are no
// cut line and do no harm.
TEST(WorkFile, MissingOrOversizedFileFails) {
  TempDir dir;
  Solid solid = triangle, section;
  EXPECT_FALSE(readWorkFile(dir.path / "none.p", solid, section));
  EXPECT_TRUE(solid.vertices.empty());
  const auto huge = dir.path / "huge.p";
  writeText(huge, triangleText + std::string(maxFigureFileBytes, ' '));
  ReadFault fault;
  EXPECT_FALSE(readWorkFile(huge, solid, section, &fault));
  EXPECT_EQ(faultText(fault, " "), "Datei zu groß");
  writeText(huge, triangleText + std::string(maxFigureFileBytes - triangleText.size(), ' '));
  EXPECT_TRUE(readWorkFile(huge, solid, section));
}

TEST(DriveNotReady, WhenTheDirectoryCannotBeRead) {
  TempDir dir;
  writeText(dir.path / "file", "");
  EXPECT_FALSE(driveNotReady(dir.path));
  EXPECT_TRUE(driveNotReady(dir.path / "missing"));
  // A path that exists but is a plain file cannot be listed either, so it counts as not ready.
  EXPECT_TRUE(driveNotReady(dir.path / "file"));
}

// The new file has the permissions of any new file (here, with the umask 022, readable
// by all), not those of its temporary file.
TEST(WorkFile, WritingReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto file = dir.path / "work.p";
  writeText(file, "old\n");
  // The mask belongs to the whole process, so the former value is kept for putting it back after
  // the write. With 022, a new file asked for with 0666 gets 0644, the permissions expected below.
  const mode_t oldMask = ::umask(022);
  ASSERT_TRUE(writeWorkFile(file, triangle, cut, true));
  ::umask(oldMask);
  EXPECT_EQ(readText(file), triangleText + cutLine);
  // The count of entries shows that work.p is the only one, whatever name a temporary file would
  // have had.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir.path}, {}), 1);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

// Two ways to fail: the parent directory does not exist, or the target's name is taken by a
// directory, which a file cannot replace.
TEST(WorkFile, AFailedWriteReportsFailureAndLeavesTheTargetUntouched) {
  TempDir dir;
  EXPECT_FALSE(writeWorkFile(dir.path / "missing" / "work.p", triangle, cut, false));
  const auto occupied = dir.path / "work.p";
  std::filesystem::create_directory(occupied);
  writeText(occupied / "inside", "kept");
  EXPECT_FALSE(writeWorkFile(occupied, triangle, cut, false));
  EXPECT_EQ(readText(occupied / "inside"), "kept");
  // The iterator does not descend into subdirectories, so only the directory work.p is counted and
  // not the file inside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{dir.path}, {}), 1)
      << "no temporary file is left behind";
}

// C functions that follow the locale would write 0,600000 and stop reading 1.250000 at the point.
// Both directions therefore run under a comma locale and must give the usual text.
TEST(WorkFile, NumbersUseTheDecimalPointWhateverTheLocale) {
  const CommaLocale comma;
  if (comma.get() == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  Solid solid, section;
  bool result = false;
  std::string text;
  {
    // The guard lives only in this block; result and text are declared outside it so that the
    // checks can run after it has ended.
    const UsingLocale inComma(comma.get());
    result = readWorkText(triangleText + cutLine, solid, section);
    text = workFileText(solid, section, true);
  }
  EXPECT_TRUE(result);
  EXPECT_EQ(text, triangleText + cutLine);
}

}  // namespace

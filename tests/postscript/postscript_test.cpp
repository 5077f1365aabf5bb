// The PostScript workstation: the file it writes, byte for byte, and that the file runs
// in a PostScript interpreter and draws where it should.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "comma_locale.h"
#include "file_text.h"
#include "ghostscript.h"
#include "gks/gks.h"
#include "kernel_fixture.h"
#include "postscript/postscript.h"
#include "postscript/postscript_text.h"
#include "postscript_expected.h"
#include "scoped_directory.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory with the file re.va; every file a test leaves behind must run in
// Ghostscript without an error.
class PostScriptFile : public testing::Test {
 protected:
  // The path is fixed here but no file is made yet; re.va appears when a test opens a workstation
  // on it. The directory name includes the name of the running test.
  void SetUp() override {
    dir_ = uniqueTempDirectory(std::string("ps-") +
                               testing::UnitTest::GetInstance()->current_test_info()->name());
    file = dir_ / "re.va";
  }

  // A test that leaves nothing at the path skips the interpreter. The directory is removed last
  // because Ghostscript reads the file inside it. This sees just the final state of re.va, so a
  // test that writes the file several times has to check the earlier versions itself.
  void TearDown() override {
    if (fs::exists(file)) {
      const GhostscriptRun run = checkPostScript(file);
      EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    fs::remove_all(dir_);
  }

  // Draws on a workstation given the unit-square window, closes it, and returns what the
  // drawing wrote between the window's SetTrans and the last page end.
  std::string drawnBy(const std::function<void(Workstation&)>& draw) {
    {
      // The workstation lives in a block of its own. Leaving the block destroys it, which closes
      // the file and writes the last page end; a read before that would be reported as malformed.
      std::unique_ptr<Workstation> ws = openPostScriptWorkstation(file.string());
      // The failures come back as strings because gtest's ASSERT macros need a function returning
      // void. The caller's EXPECT_EQ then shows the string in place of the drawing.
      if (ws == nullptr) return "cannot open";
      ws->setWindow({0, 1, 0, 1});
      draw(*ws);
    }
    const std::string text = readText(file);
    const std::string head = opening + unitSquareSetTrans;
    // The length is tested first, so the head and the page end cannot overlap in a short file and
    // the subtraction below cannot wrap around.
    if (text.size() < head.size() + pageEnd.size() || text.compare(0, head.size(), head) != 0 ||
        !text.ends_with(pageEnd)) {
      return "malformed: " + text;
    }
    // Just one page end is cut off, the one from closing. Page ends caused by clear() stay in the
    // result and must appear in a row's expected text.
    return text.substr(head.size(), text.size() - head.size() - pageEnd.size());
  }

  fs::path file;

 private:
  fs::path dir_;
};

const Gpoint line[] = {{0.1, 0.2}, {0.3, 0.4}};
const char* const lineText = "N 0.100000 0.200000 M\n0.300000 0.400000 L\ns\n";
const Gpoint triangle[] = {{0.1, 0.1}, {0.5, 0.1}, {0.3, 0.4}};
// The outline without its closing side. Hollow and solid areas add triangleClose to return to the
// first corner, while the hatched ones go straight from this path to the hatching procedure.
const char* const trianglePath =
    "N\n0.100000 0.100000 M\n0.500000 0.100000 L\n0.300000 0.400000 L\n";
const char* const triangleClose = "0.100000 0.100000 L\n";

// The returned pointer is a temporary that dies with the ASSERT statement, so the file is already
// closed when it is read.
TEST_F(PostScriptFile, OpenAndCloseWriteThePrologAndOnePage) {
  { ASSERT_NE(openPostScriptWorkstation(file.string()), nullptr); }
  EXPECT_EQ(readText(file), opening + pageEnd);
}

TEST_F(PostScriptFile, AFileThatCannotBeWrittenOpensNoWorkstation) {
  // Nothing exists at re.va yet, so this path has no parent directory to be created in.
  EXPECT_EQ(openPostScriptWorkstation((file / "below-a-file").string()), nullptr);
  fs::create_directories(file);  // a directory in the file's place
  EXPECT_EQ(openPostScriptWorkstation(file.string()), nullptr);
  // TearDown runs whatever exists at this path through Ghostscript, and a directory is not a
  // program it could run.
  fs::remove_all(file);
}

// Each row opens the file anew through drawnBy, so the state remembered for colour, width, line
// type, font and hatching starts fresh and the rows do not depend on their order.
TEST_F(PostScriptFile, OperationsWriteTheirLines) {
  using Draw = std::function<void(Workstation&)>;
  struct Row {
    const char* name;
    Draw draw;
    std::string expected;
  };
  // Line type 1, width 1.0, colour 1. Type and width equal what a new workstation already has, so
  // drawing with ink writes an SC line at most and no SLW or SLT.
  const LineStyle ink{1, 1.0, 1};
  const std::vector<Row> rows = {
      {"polyline", [&](Workstation& ws) { ws.polyline(line, ink, {}); },
       std::string("1 SC\n") + lineText},
      {"SC only when the colour changes",
       [&](Workstation& ws) {
         ws.polyline(line, ink, {});
         ws.polyline(line, ink, {});
         ws.polyline(line, {1, 1.0, 3}, {});
       },
       std::string("1 SC\n") + lineText + lineText + "3 SC\n" + lineText},
      {"a colour representation forgets the colour written",
       [&](Workstation& ws) {
         ws.polyline(line, ink, {});
         ws.setColourRep(4, {0.8, 0.8, 0.8});
         // Index 17 leaves no ColorRep line in the expected text, unlike index 4 before it. The
         // colour has to be selected again afterwards although it is still 1.
         ws.setColourRep(17, {1, 1, 1});
         ws.polyline(line, ink, {});
       },
       std::string("1 SC\n") + lineText + "[0.800000 0.800000 0.800000] 4 ColorRep\n1 SC\n" +
           lineText},
      {"line width and type when they change",
       [&](Workstation& ws) {
         // The number in the SLT line is one less than the line type, so type 2 becomes 1 SLT. The
         // identical second call adds nothing but the line itself.
         ws.polyline(line, {2, 2.5, 1}, {});
         ws.polyline(line, {2, 2.5, 1}, {});
         // A width of 0.001 is raised to 0.01, and type 7 is drawn as type 1, giving 0 SLT. The
         // next call asks for type 1 at the same width and therefore writes no SLW or SLT.
         ws.polyline(line, {7, 0.001, 1}, {});
         ws.polyline(line, {1, 0.001, 1}, {});
         ws.polyline(line, {4, 1.0, 1}, {});
       },
       std::string("2.500000 SLW\n1 SLT\n1 SC\n") + lineText + lineText + "0.010000 SLW\n0 SLT\n" +
           lineText + lineText + "1.000000 SLW\n3 SLT\n" + lineText},
      {"dot markers",
       [&](Workstation& ws) {
         ws.polymarker(line, {1, 1.0, 5}, {});
       },
       "5 SC\n0.100000 0.200000 P\n0.300000 0.400000 P\n"},
      {"cross markers are centred texts of 5.39 points a size",
       [&](Workstation& ws) {
         const Gpoint centre[] = {{0.5, 0.5}};
         // Size 2 gives a text height of 0.02, so the font is 0.02 / 0.624 = 0.032051. The letter
         // is 0.6 of that wide; going back half of it, 0.009615, and down half the height, 0.01,
         // puts its middle on the point.
         ws.polymarker(centre, {5, 2.0, 1}, {});
         ws.polymarker(centre, {2, 2.0, 1}, {});
       },
       "0.032051 0.032051 FS\n1 SC\n(x)0.490385 0.490000 M S\n(+)0.490385 0.490000 M S\n"},
      {"hollow fill area at width 1",
       [&](Workstation& ws) {
         ws.fillArea(triangle, {GHOLLOW, 1, 3}, {});
       },
       std::string("3 SC\n") + trianglePath + triangleClose + "s\n1.000000 SLW\n"},
      {"hollow fill area strokes at width 1 and restores the width",
       [&](Workstation& ws) {
         // The polyline leaves width 2.5 behind, which makes the fill area write 1 SLW before its
         // stroke. In the row above the width is already 1: that switch is missing, yet the line
         // restoring the width is still written.
         ws.polyline(line, {1, 2.5, 1}, {});
         ws.fillArea(triangle, {GHOLLOW, 1, 1}, {});
       },
       std::string("2.500000 SLW\n1 SC\n") + lineText + trianglePath + triangleClose +
           "1 SLW\ns\n2.500000 SLW\n"},
      {"solid fill area",
       [&](Workstation& ws) {
         ws.fillArea(triangle, {GSOLID, 1, 3}, {});
       },
       std::string("3 SC\n") + trianglePath + triangleClose + "eofill\n"},
      {"each hatching procedure is defined once",
       [&](Workstation& ws) {
         ws.fillArea(triangle, {GHATCH, 1, 3}, {});
         ws.fillArea(triangle, {GHATCH, 1, 3}, {});
         ws.fillArea(triangle, {GHATCH, 4, 3}, {});
         // Style indices 4 and 0 are the same modulo 4, so this uses the horizontal procedure
         // defined one call earlier and writes just its name.
         ws.fillArea(triangle, {GHATCH, 0, 3}, {});
       },
       std::string("3 SC\n") + trianglePath + vstreepjes + " Vstreepjes\n" + trianglePath +
           " Vstreepjes\n" + trianglePath + hstreepjes + " Hstreepjes\n" + trianglePath +
           " Hstreepjes\n"},
      {"the diagonals by the style index modulo 4, negative ones too",
       [&](Workstation& ws) {
         ws.fillArea(triangle, {GHATCH, 2, 3}, {});
         ws.fillArea(triangle, {GHATCH, 3, 3}, {});
         // In C++ -1 % 4 is -1, not 3, so a plain remainder would miss the table. The expected
         // lines take -1 as 3 and -2 as 2, and neither needs a new definition.
         ws.fillArea(triangle, {GHATCH, -1, 3}, {});
         ws.fillArea(triangle, {GHATCH, -2, 3}, {});
       },
       std::string("3 SC\n") + trianglePath + lstreepjes + " Lstreepjes\n" + trianglePath +
           rstreepjes + " Rstreepjes\n" + trianglePath + " Rstreepjes\n" + trianglePath +
           " Lstreepjes\n"},
      {"conditional clear only after output, a fill area not counting",
       [&](Workstation& ws) {
         // Of the five clears here two end a page: the conditional one right after the polyline,
         // and the GALWAYS one, which does so even on an empty page.
         ws.clear(GCONDITIONALLY);
         ws.fillArea(triangle, {GSOLID, 1, 1}, {});
         ws.clear(GCONDITIONALLY);
         ws.polyline(line, ink, {});
         ws.clear(GCONDITIONALLY);
         ws.clear(GCONDITIONALLY);
         ws.clear(GALWAYS);
       },
       std::string("1 SC\n") + trianglePath + triangleClose + "eofill\n" + lineText + pageEnd +
           pageEnd},
      {"a new window on a used page waits for the next page",
       [&](Workstation& ws) {
         ws.polyline(line, ink, {});
         // The page already holds a line, so no SetTrans follows here and the second polyline is
         // still drawn under the old window. After the page end the scale is 1077.12, twice the
         // 538.56 of the unit square, because the window is half as wide.
         ws.setWindow({0, 0.5, 0, 0.5});
         ws.polyline(line, ink, {});
         ws.clear(GALWAYS);
         // The new page is still empty, so this change is written at once.
         ws.setViewport({0, 0.1, 0, 0.1});
       },
       std::string("1 SC\n") + lineText + lineText + pageEnd +
           "1077.122302 1078.000000 0.000000 0.000000 SetTrans\n"
           "566.906475 567.368421 0.000000 0.000000 SetTrans\n"},
      {"clipping: the viewport within the workstation window",
       [&](Workstation& ws) {
         ws.setWindow({0, 1, 0, 0.75});
         // Activation writes the clip rectangle twice, here and in the kernel scene below. Its top
         // of 0.695 lies under the window's 0.75 and stays as it is.
         ws.activate({0.2, 1, 0, 0.695});
         // The viewport reaches up to 1 but the workstation window ends at 0.75, so the clip
         // rectangle is cut to 0.75.
         ws.selectTransformation({0, 0.2, 0.5, 1});
         ws.deactivate();
       },
       "718.081535 718.666667 0.000000 0.000000 SetTrans\n"
       "0.200000 0.000000 \n1.000000 0.695000 SetClip\n"
       "0.200000 0.000000 \n1.000000 0.695000 SetClip\n"
       "0.000000 0.500000 \n0.200000 0.750000 SetClip\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(drawnBy(row.draw), row.expected);
    // TearDown would see the file of the last row alone, so each row's file is run here.
    const GhostscriptRun run = checkPostScript(file);
    EXPECT_EQ(run.exitCode, 0) << run.output;
  }
}

// Alignment moves the starting point by whole text measures. For "ab", centring goes back one
// character, 0.5 - 0.019231 = 0.480769, and right alignment two. Half lowers the text by half its
// height, 0.025, and top by the full 0.05.
TEST_F(PostScriptFile, TextIsEscapedAndPlacedByCourierMeasures) {
  struct Row {
    const char* name;
    std::string text;
    Gtxalign align;
    std::string expected;
  };
  // Height 0.05, width 0.04, expansion 0.5: FS 0.032051 0.080128, 0.019231 a character.
  const std::vector<Row> rows = {
      {"left/base keeps the point", "ab", {GAH_LEFT, GAV_BASE}, "(ab)0.500000 0.500000 M S\n"},
      {"normal keeps the point", "ab", {GAH_NORMAL, GAV_NORMAL}, "(ab)0.500000 0.500000 M S\n"},
      {"centre/half", "ab", {GAH_CENTRE, GAV_HALF}, "(ab)0.480769 0.475000 M S\n"},
      {"right/top", "ab", {GAH_RIGHT, GAV_TOP}, "(ab)0.461538 0.450000 M S\n"},
      {"cap like top, bottom like base", "a", {GAH_LEFT, GAV_CAP}, "(a)0.500000 0.450000 M S\n"},
      {"parentheses and backslash escaped",
       "(x)\\",
       {GAH_LEFT, GAV_BOTTOM},
       "(\\(x\\)\\\\)0.500000 0.500000 M S\n"},
      {"other bytes in octal",
       "\x84\t~",
       {GAH_LEFT, GAV_BASE},
       "(\\204\\011~)0.500000 0.500000 M S\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TextStyle style{0.04, 0.05, 0.5, 0.1, row.align, 2};
    EXPECT_EQ(drawnBy([&](Workstation& ws) {
                ws.text({0.5, 0.5}, row.text, style, {});
                // The same text again proves that the font and colour lines are written once and
                // not per text.
                ws.text({0.5, 0.5}, row.text, style, {});
              }),
              "0.032051 0.080128 FS\n2 SC\n" + row.expected + row.expected);
  }
}

// The screen's umlauts and ß (code page 437, as the texts are drawn) come out of the
// printer's Courier as those letters, not as gaps.
TEST_F(PostScriptFile, UmlautsArePrinted) {
  const TextStyle style{0.04, 0.05, 0.5, 0.1, {GAH_LEFT, GAV_BASE}, 2};
  drawnBy([&](Workstation& ws) {
    // The literal is split after \x84 because the c that follows is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    ws.text({0.2, 0.5},
            "Fl\x84"
            "che \x94\x81\x8E\x99\x9A\xE1",
            style, {});
  });
  const GhostscriptRun run = postScriptText(file);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Fläche öüÄÖÜß"), std::string::npos) << run.output;
}

TEST_F(PostScriptFile, FontChangesWithHeightWidthOrExpansion) {
  const TextStyle base{0.04, 0.05, 0.5, 0, {GAH_LEFT, GAV_BASE}, 1};
  TextStyle taller = base, wider = base, expanded = base;
  taller.height = 0.1;
  wider.width = 0.08;
  // Doubling the expansion gives the same font size as doubling the width, 0.064103 by 0.080128.
  // The FS line is expected again all the same, so what counts as a change is the style's own
  // values, not the resulting size.
  expanded.expansion = 1.0;
  const std::string a = "(a)0.000000 0.000000 M S\n";
  EXPECT_EQ(drawnBy([&](Workstation& ws) {
              for (const TextStyle& s : {base, base, taller, wider, expanded, base}) {
                ws.text({0, 0}, "a", s, {});
              }
            }),
            "0.032051 0.080128 FS\n1 SC\n" + a + a + "0.032051 0.160256 FS\n" + a +
                "0.064103 0.080128 FS\n" + a + "0.064103 0.080128 FS\n" + a +
                "0.032051 0.080128 FS\n" + a);
}

// Reads back what the kernel reported, from the start of the stream. The stream stays open and the
// caller closes it.
std::string kernelErrors(std::FILE* errors) {
  std::fflush(errors);
  std::rewind(errors);
  std::string text;
  // The character is kept as an int until EOF has been ruled out; as a char, the byte 0xFF could
  // be mistaken for the end.
  for (int c = std::fgetc(errors); c != EOF; c = std::fgetc(errors)) text += static_cast<char>(c);
  return text;
}

// Workstation 2 as the program sets it up and draws on it: the window, the colours, a
// line in colour 1, then a letter and the text "(x)" in colour 2.
TEST_F(PostScriptFile, SmallSceneThroughTheKernel) {
  Platform platform;
  platform.display = std::make_unique<ListedKeys>(std::deque<KeyPress>{});
  std::FILE* errors = std::tmpfile();
  ASSERT_NE(errors, nullptr);
  gopengks(errors, platform);
  gopenws(2, file.string(), "postscript");
  gsetwswindow(2, {0, 1, 0, 1});
  gsetcolourrep(2, 1, {0, 0, 0});
  gsetcolourrep(2, 2, {0, 0, 0});
  gsetcolourrep(2, 3, {1, 0.4, 0});
  gsetcolourrep(2, 4, {0.8, 0.8, 0.8});
  gsetwindow(1, {-1, 1, -1, 1});
  // Both window axes are 2 long, so one unit becomes 0.4 across and 0.35 up, and the origin lands
  // on (0.6, 0.35). The character height of 0.1 thus becomes 0.035, or 0.056090 as a font size.
  gsetviewport(1, {0.2, 1, 0, 0.7});
  gselnormtran(1);
  gactivatews(2);
  gsetlinecolour(1);
  const Gpoint diagonal[] = {{-1, -1}, {1, 1}};
  gpolyline(diagonal);
  gsetcharheight(0.1);
  gsetcharexp(0.6);
  gsettextalign({GAH_CENTRE, GAV_HALF});
  gsettextcolour(2);
  gtext({0, 0}, "A");
  // The point maps to (0.8, 0.525). Centring counts the three characters of the text and not the
  // five written after escaping: 0.8 - 1.5 * 0.023077 = 0.765385.
  gtext({0.5, 0.5}, "(x)");
  gdeactivatews(2);
  gclosews(2);
  gclosegks();
  // Checked after gclosegks so that messages from closing down count as well.
  EXPECT_EQ(kernelErrors(errors), "");
  std::fclose(errors);

  EXPECT_EQ(readText(file), opening + unitSquareSetTrans +
                                "[0.000000 0.000000 0.000000] 1 ColorRep\n"
                                "[0.000000 0.000000 0.000000] 2 ColorRep\n"
                                "[1.000000 0.400000 0.000000] 3 ColorRep\n"
                                "[0.800000 0.800000 0.800000] 4 ColorRep\n"
                                "0.200000 0.000000 \n1.000000 0.700000 SetClip\n"
                                "0.200000 0.000000 \n1.000000 0.700000 SetClip\n"
                                "1 SC\n"
                                "N 0.200000 0.000000 M\n1.000000 0.700000 L\ns\n"
                                "0.038462 0.056090 FS\n"
                                "2 SC\n"
                                "(A)0.588462 0.332500 M S\n"
                                "(\\(x\\))0.765385 0.507500 M S\n"
                                "copypage erasepage\n");
}

// A page is the picture turned across an upright A4 sheet: normalized (u, v) lands on the
// point (572 - 538.56 v, 20 + 538.56 u) of the sheet.
TEST_F(PostScriptFile, PagesShowTheLinesWhereTheyWereDrawn) {
  const Gpoint across[] = {{0.2, 0.5}, {0.8, 0.5}};
  const Gpoint upwards[] = {{0.5, 0.1}, {0.5, 0.6}};
  const Gpoint square[] = {{0.3, 0.3}, {0.5, 0.3}, {0.5, 0.5}, {0.3, 0.5}};
  // The conditional clear ends the first page because a line is on it, and closing ends the
  // second. That makes two images, and a third would mean an extra empty page.
  drawnBy([&](Workstation& ws) {
    ws.polyline(across, {1, 2.5, 1}, {});
    ws.clear(GCONDITIONALLY);
    ws.polyline(upwards, {1, 2.5, 1}, {});
    ws.fillArea(square, {GHATCH, 1, 1}, {});
  });
  const fs::path pages = file.parent_path() / "page%d.png";
  const GhostscriptRun run = renderPostScript(file, pages.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(fs::exists(file.parent_path() / "page3.png"));

  const Snapshot first = readSnapshot(file.parent_path() / "page1.png");
  // At this size one pixel is one point of the sheet. Image rows count from the top and sheet y
  // from the bottom, hence the rows written as 842 - y.
  ASSERT_EQ(first.width, 595);
  ASSERT_EQ(first.height, 842);
  // The line u 0.2 to 0.8 at v 0.5: sheet x 302.7, sheet y 127.7 to 450.9.
  for (const int row : {842 - 140, 842 - 289, 842 - 440}) {
    SCOPED_TRACE(row);
    EXPECT_LT(brightness(first, 302, row), 64);
    EXPECT_EQ(brightness(first, 330, row), 255);
  }
  EXPECT_EQ(brightness(first, 302, 842 - 100), 255);  // before the line's start

  const Snapshot second = readSnapshot(file.parent_path() / "page2.png");
  ASSERT_EQ(second.width, 595);
  // The line v 0.1 to 0.6 at u 0.5: sheet y 289.3, sheet x 248.9 to 518.1.
  EXPECT_LT(brightness(second, 400, 842 - 289), 64);
  // Sheet y 320 is clear of both the line and the square, which end at about 289.
  EXPECT_EQ(brightness(second, 400, 842 - 320), 255);
  EXPECT_EQ(brightness(second, 302, 842 - 140), 255);  // nothing left of the first page

  // The hatched square u, v 0.3 to 0.5: sheet x 302.7 to 410.4, sheet y 181.6 to 289.3.
  // Its stripes, lines of one u 4 points apart, cross the column at sheet x 356.
  const auto stripes = [&second](int x, int top, int bottom) {
    // Counts the changes from light to dark on the way down, so a stripe several pixels thick
    // counts once. The row above is read too, so top must be at least 1.
    int n = 0;
    for (int y = top; y <= bottom; ++y) {
      n += brightness(second, x, y) < 128 && brightness(second, x, y - 1) >= 128;
    }
    return n;
  };
  // The 92 rows lie inside the square and stop short of the line at sheet y 289.3. Stripes 4
  // points apart give 23, with 2 allowed for where the first one falls.
  EXPECT_NEAR(stripes(356, 842 - 282, 842 - 190), 92 / 4, 2);
  EXPECT_EQ(stripes(356, 842 - 175, 842 - 140), 0);  // below the square
  EXPECT_EQ(stripes(450, 842 - 282, 842 - 190), 0);  // beside it
}

TEST(PostScriptNumbers, DecimalPointWhateverTheLocale) {
  const CommaLocale comma;
  if (comma.get() == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  // A named object, so that the locale stays in use for both checks; a temporary would be gone
  // after this line.
  const UsingLocale inComma(comma.get());
  EXPECT_EQ(psNumber(0.5), "0.500000");
  EXPECT_EQ(psColourRepLine(3, {1, 0.4, 0}), "[1.000000 0.400000 0.000000] 3 ColorRep\n");
}

// Small values round to the nearest sixth decimal, 0.0000004 down and 0.0000006 up, and large ones
// are written out without an exponent.
TEST(PostScriptNumbers, SixDecimalsAsPrintfWrites) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {0, "0.000000"},         {1, "1.000000"},         {538.5611510791, "538.561151"},
      {-0.25, "-0.250000"},    {0.0000004, "0.000000"}, {0.0000006, "0.000001"},
      {1e7, "10000000.000000"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(psNumber(row.value), row.text);
  }
}

}  // namespace

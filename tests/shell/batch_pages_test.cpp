// The pages made from the command line, run as a teacher runs them: --sheet and --picture,
// each as PDF and SVG, checked by qpdf, poppler and librsvg; the picture against the
// screen's snapshot of the same file; and the one line and status 1 of a failed run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "page_tools.h"
#include "run_program.h"
#include "shell/batch_request.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

constexpr double pointsPerCm = 72 / 2.54;

fs::path figure(const std::string& name) {
  return fs::path(VISTRANO_FIGURES) / name;
}

ProgramRun runWith(const ScratchDir& dir, std::vector<std::string> args) {
  ProgramSetup setup;
  setup.args = std::move(args);
  setup.workDir = dir.path;
  setup.env = {{"LANG", "de_DE.UTF-8"}};
  return runProgram(setup);
}

// A pixel drawn in ink or in the section's colour, not the white paper (the thin lines of
// the page cover part of a pixel at the screen's scale).
bool inked(Rgb p) {
  return std::min({p.r, p.g, p.b}) < 224;
}

// The share of the inked pixels of one picture that have an inked pixel of the other within
// reach (a square of side 2 reach + 1 around it).
double shareNear(const Snapshot& from, const Snapshot& to, int reach) {
  int inkedPixels = 0, near = 0;
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) {
      if (!inked(from.pixels[static_cast<std::size_t>(y * from.width + x)])) continue;
      ++inkedPixels;
      bool found = false;
      for (int dy = -reach; dy <= reach && !found; ++dy) {
        for (int dx = -reach; dx <= reach && !found; ++dx) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < to.width && v < to.height &&
                  inked(to.pixels[static_cast<std::size_t>(v * to.width + u)]);
        }
      }
      if (found) ++near;
    }
  }
  return inkedPixels == 0 ? 0 : static_cast<double>(near) / inkedPixels;
}

}  // namespace

// The cube's sheet at 5 cm: a valid PDF of exactly A4, its title as text, its folds 5 cm
// long in the PDF's own coordinates and no edge longer; on Letter exactly Letter; as SVG
// one that librsvg renders.
TEST(BatchPages, CubeSheetTrueSizeOnA4AndLetter) {
  ScratchDir dir("batch-sheet");
  const ProgramRun run =
      runWith(dir, {"--sheet", figure("cube.fig").string(), "--edge", "5", "-o", "cube.pdf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const fs::path pdf = dir.path / "cube.pdf";
  EXPECT_EQ(runTool({"qpdf", "--check", pdf.string()}).exitCode, 0);
  const PageSize a4 = pdfPageSize(pdf);
  EXPECT_NEAR(a4.width, 21.0 * pointsPerCm, 0.001);
  EXPECT_NEAR(a4.height, 29.7 * pointsPerCm, 0.001);
  EXPECT_NE(pdfText(pdf).find("cube — Kante 5 cm"), std::string::npos) << pdfText(pdf);
  int folds = 0;
  double longest = 0;
  for (const PdfSegment& s : pdfSegments(pdf)) {
    const double cm = std::hypot(s.x1 - s.x0, s.y1 - s.y0) / pointsPerCm;
    longest = std::max(longest, cm);
    if (s.dashed && std::abs(cm - 5) <= 0.02) ++folds;
  }
  // Five folds join the six faces, and the seven tabs fold along whole edges.
  EXPECT_EQ(folds, 12);
  EXPECT_NEAR(longest, 5, 0.02);

  ASSERT_EQ(runWith(dir, {"--sheet", figure("cube.fig").string(), "--paper", "letter", "-o",
                          "letter.pdf"})
                .exitCode,
            0);
  const PageSize letter = pdfPageSize(dir.path / "letter.pdf");
  EXPECT_NEAR(letter.width, 612, 0.001);
  EXPECT_NEAR(letter.height, 792, 0.001);

  ASSERT_EQ(runWith(dir, {"--sheet", figure("cube.fig").string(), "-o", "cube.svg"}).exitCode, 0);
  EXPECT_EQ(runTool({"rsvg-convert", (dir.path / "cube.svg").string(), "-o",
                     (dir.path / "c.png").string()})
                .exitCode,
            0);
}

// A lesson's sheet with --names: the corners' letters and those of the cut as text, around
// the face asked for.
TEST(BatchPages, LessonSheetWithLetters) {
  ScratchDir dir("batch-letters");
  const ProgramRun run = runWith(dir, {"--sheet", figure("sechseck.p").string(), "--face", "2",
                                       "--names", "-o", "sechseck.pdf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = pdfText(dir.path / "sechseck.pdf");
  EXPECT_NE(text.find("sechseck — Kante"), std::string::npos) << text;
  for (const char* letter : {"A", "B", "G", "H", "I", "N"}) {
    EXPECT_NE(text.find(std::string("\n") + letter), std::string::npos) << letter;
  }
}

// The cone's sheet with --names, on both papers: its corners crowd around the base, and no
// letter is written over another. A letter's capitals fill the band of the cap height above
// the baseline (DejaVu Sans: ascent 0.928, descent 0.236, capitals 0.729 of the em).
TEST(BatchPages, SheetLettersDoNotOverlap) {
  ScratchDir dir("batch-crowded");
  for (const char* paper : {"a4", "letter"}) {
    SCOPED_TRACE(paper);
    ASSERT_EQ(runWith(dir, {"--sheet", figure("kellipse.p").string(), "--names", "--paper", paper,
                            "-o", "kegel.pdf"})
                  .exitCode,
              0);
    std::vector<PdfWord> letters;
    for (PdfWord w : pdfWords(dir.path / "kegel.pdf")) {
      if (w.text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) continue;
      const double em = (w.yMax - w.yMin) / (0.928 + 0.236);
      w.yMax -= 0.236 * em;
      w.yMin = w.yMax - 0.729 * em;
      letters.push_back(w);
    }
    ASSERT_GT(letters.size(), 20U);
    constexpr double slack = 0.2;  // points
    int overlapping = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      for (std::size_t j = i + 1; j < letters.size(); ++j) {
        const PdfWord &a = letters[i], &b = letters[j];
        overlapping += a.xMin < b.xMax - slack && b.xMin < a.xMax - slack &&
                       a.yMin < b.yMax - slack && b.yMin < a.yMax - slack;
      }
    }
    EXPECT_EQ(overlapping, 0);
  }
}

// The hexagon lesson's picture, 12 cm wide as PDF: exactly that wide, high in the picture
// area's proportions, and rendered at the screen's scale its lines lie where the screen's do
// after Laden with the cut; as SVG one that librsvg renders.
TEST(BatchPages, PictureMatchesTheScreen) {
  ScratchDir dir("batch-picture");
  fs::copy_file(figure("sechseck.p"), dir.path / "sechseck.p");
  const ProgramRun run = runWith(dir, {"--picture", "sechseck.p", "-o", "sechseck.pdf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const fs::path pdf = dir.path / "sechseck.pdf";
  EXPECT_EQ(runTool({"qpdf", "--check", pdf.string()}).exitCode, 0);
  const PageSize size = pdfPageSize(pdf);
  EXPECT_NEAR(size.width, 12 * pointsPerCm, 0.001);
  // The picture area of the VGA screen inside its frame: 510 pixels wide, from column 129,
  // and as high as the page's proportions make it, as far above the screen's bottom (a
  // pixel of the layout) as below the menu bar's band (0.055 of the width high).
  const double height = 510 * size.height / size.width;
  const double inset = (0.695 * 640 - height) / 2;
  const int top = static_cast<int>(std::lround(480 - 0.695 * 640 + inset));
  const int rows = static_cast<int>(std::lround(height));
  EXPECT_NEAR(inset, 3.2, 0.01);

  ProgramSetup screen;
  screen.workDir = dir.path;
  screen.script = "mouse off\nkey Space\nkey l\nkey Return\nkey j\nsnapshot screen.png\n";
  ASSERT_EQ(runProgram(screen).exitCode, 0);
  const Snapshot shot = readSnapshot(dir.path / "screen.png");
  ASSERT_EQ(shot.width, 640);
  auto pictureAt = [&](int left, int upper) {
    return Snapshot{510, rows, regionOf(shot, left, upper, left + 509, upper + rows - 1)};
  };
  const Snapshot picture = pictureAt(129, top);
  ASSERT_EQ(runTool({"pdftoppm", "-png", "-singlefile", "-scale-to-x", "510", "-scale-to-y",
                     std::to_string(rows), pdf.string(), (dir.path / "page").string()})
                .exitCode,
            0);
  const Snapshot page = readSnapshot(dir.path / "page.png");
  ASSERT_EQ(page.width, 510);
  EXPECT_GT(shareNear(page, picture, 2), 0.96);
  EXPECT_GT(shareNear(picture, page, 2), 0.96);
  // Four pixels off, across or down, the lines no longer meet.
  EXPECT_LT(shareNear(page, pictureAt(129, top + 4), 2), 0.9);
  EXPECT_LT(shareNear(page, pictureAt(125, top), 2), 0.9);

  ASSERT_EQ(runWith(dir, {"--picture", "sechseck.p", "--width", "8", "-o", "h.svg"}).exitCode, 0);
  EXPECT_EQ(
      runTool({"rsvg-convert", (dir.path / "h.svg").string(), "-o", (dir.path / "h.png").string()})
          .exitCode,
      0);
}

// A run that cannot write its page ends with status 1 and says why in one line, and leaves
// no file behind.
TEST(BatchPages, FailuresSayWhyInOneLine) {
  ScratchDir dir("batch-fail");
  struct Row {
    std::vector<std::string> args;
    std::string says;
  };
  const std::string cube = figure("cube.fig").string();
  const std::vector<Row> rows = {
      {{"--sheet", cube, "-o", "cube.png"}, "cube.png: nur .pdf oder .svg"},
      {{"--picture", "missing.fig", "-o", "m.pdf"}, "vistrano: missing.fig: Datei fehlt"},
      {{"--sheet", cube, "--edge", "-2", "-o", "c.pdf"}, "--edge: eine Zahl über 0"},
      {{"--sheet", cube, "--face", "7", "-o", "c.pdf"}, "--face: cube.fig hat 6 Flächen"},
      {{"--sheet", cube, "--paper", "a3", "-o", "c.pdf"}, "--paper: a4 oder letter"},
      {{"--picture", cube, "--edge", "5", "-o", "c.pdf"}, "Aufruf: vistrano --picture"},
      {{"--picture", cube}, "Aufruf: vistrano --picture"},
      {{"--sheet", cube, "-o", "no/such/folder/c.pdf"}, "c.pdf: Schreiben mißlungen"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.says);
    const ProgramRun run = runWith(dir, row.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(row.says), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_empty(dir.path));
}

// The paper follows the locale's country: Letter in the Americas that use it and the
// Philippines, A4 elsewhere and without a country.
TEST(BatchPages, PaperOfTheLocale) {
  EXPECT_EQ(paperOfLocale("en_US.UTF-8"), Paper::letter);
  EXPECT_EQ(paperOfLocale("es_MX"), Paper::letter);
  EXPECT_EQ(paperOfLocale("fr_CA.UTF-8"), Paper::letter);
  EXPECT_EQ(paperOfLocale("de_DE.UTF-8"), Paper::a4);
  EXPECT_EQ(paperOfLocale("en_GB"), Paper::a4);
  EXPECT_EQ(paperOfLocale("C.UTF-8"), Paper::a4);
  EXPECT_EQ(paperOfLocale("POSIX"), Paper::a4);
}

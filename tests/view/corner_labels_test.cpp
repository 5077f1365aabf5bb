/*
 * Checks the letters written at a solid's corners, by the pixels they leave on the fixture's
 * screen and by the text lines of its trace. Some tests build flat chains of picture points and
 * call labelCorners directly, after selecting pictureView themselves; others let drawSolid and
 * eraseSolid write and wipe the letters of the fixture's slots, after a call of classify.
 * tracedTexts and textsOf keep the order in which the texts were written, and the comparisons rely
 * on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "program/transformations.h"
#include "scene_fixture.h"
#include "view/corner_labels.h"
#include "view/corner_names.h"
#include "view/scene.h"

namespace {

// A closed chain of picture points, every edge seen.
Solid chain(const std::vector<Vertex>& corners) {
  // The last edge leads back to the first corner: three corners give the edges 0-1, 1-2 and 2-0,
  // so each corner has two edges.
  Solid solid;
  solid.vertices = corners;
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) solid.edges.push_back(Edge{i, (i + 1) % n, EdgeKind::seen, 1});
  return solid;
}

// A closed chain of n picture points round a circle.
Solid circleChain(int n) {
  std::vector<Vertex> corners;
  for (int i = 0; i < n; ++i) {
    // acos(-1) is pi, so the points start at (0.8, 0) and run counterclockwise without repeating
    // the first.
    const double angle = 2 * std::acos(-1.0) * i / n;
    corners.push_back(pictureVertex(0.8 * std::cos(angle), 0.8 * std::sin(angle)));
  }
  return chain(corners);
}

struct TracedText {
  double x, y;
  int colour;
  std::string text;
};

// The texts of the trace's text lines: text T X Y C "...".
std::vector<TracedText> tracedTexts(const std::vector<std::string>& lines) {
  std::vector<TracedText> texts;
  for (const std::string& line : lines) {
    int tnr = 0, colour = 0;
    double x = 0, y = 0;
    // Lines of other kinds do not yield all four numbers and are passed over. The transformation
    // number is read only to get past it.
    if (std::sscanf(line.c_str(), "text %d %lf %lf %d", &tnr, &x, &y, &colour) != 4) continue;
    const auto open = line.find('"');
    // The length leaves out the closing quote: with the opening quote at 20 in a line of 24
    // characters, two characters are taken from 21 on.
    texts.push_back({x, y, colour, line.substr(open + 1, line.size() - open - 2)});
  }
  return texts;
}

std::vector<std::string> textsOf(const std::vector<TracedText>& traced) {
  std::vector<std::string> texts;
  for (const TracedText& t : traced) texts.push_back(t.text);
  return texts;
}

}  // namespace

TEST_F(SceneTest, LettersExtendAwayFromThePictureOrigin) {
  struct Row {
    const char* name;
    double sx, sy;
    int dx, dy;  // the side the letter lies on: +1 right or up, -1 left or down
  };
  // On an axis the side is a matter of convention: both axis rows expect the letter to the right
  // and below, even the one whose y is positive.
  const std::vector<Row> rows = {
      {"upper right", 0.5, 0.5, 1, 1},    {"upper left", -0.5, 0.5, -1, 1},
      {"lower left", -0.5, -0.5, -1, -1}, {"lower right", 0.5, -0.5, 1, -1},
      {"on the x axis", 0.5, 0, 1, -1},   {"on the y axis", 0, 0.5, 1, -1},
  };
  std::vector<Vertex> corners;
  for (const Row& row : rows) corners.push_back(pictureVertex(row.sx, row.sy));
  Solid solid = chain(corners);
  gselnormtran(pictureView);
  labelCorners(program, solid, 1, false, true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto [cx, cy] = pixelOf(row.sx, row.sy);
    int letterPixels = 0, wrongSide = 0;
    for (int x = cx - 20; x <= cx + 20; ++x) {
      for (int y = cy - 20; y <= cy + 20; ++y) {
        if (pixel(x, y) != 2) continue;
        ++letterPixels;
        // One pixel over the corner's lines is allowed. For the upper left row dx is -1, so a
        // pixel two to the right of the corner gives -2 and counts as wrong.
        if ((x - cx) * row.dx < -1 || (y - cy) * row.dy < -1) ++wrongSide;
      }
    }
    EXPECT_GT(letterPixels, 5);
    EXPECT_EQ(wrongSide, 0);
  }
}

TEST_F(SceneTest, LettersCountOnPastZAndSkippedCornersUseTheirLetter) {
  Solid solid = circleChain(30);
  solid.edges[1].kind = EdgeKind::notDrawn;  // the third corner has no drawn edge
  // Edges 1 and 2 are the two that meet at the third corner. Its neighbours keep edges 0 and 3, so
  // just one letter drops out.
  solid.edges[2].kind = EdgeKind::notDrawn;
  gselnormtran(pictureView);
  labelCorners(program, solid, 1, false, true);
  std::vector<std::string> expected;
  // The count runs on over the gap: D follows B, and 27 to 30 give AA to AD, 29 texts in all.
  for (int n = 1; n <= 30; ++n) {
    if (n != 3) expected.push_back(cornerName(n));
  }
  EXPECT_EQ(textsOf(tracedTexts(traceLines())), expected);
}

// Corners close together: a letter that would overlap one written is left out, and
// wiping writes blanks exactly where letters were written, as long as they were.
TEST_F(SceneTest, CrowdedLettersAreLeftOutAndWipedExactly) {
  Solid solid = circleChain(200);
  gselnormtran(pictureView);
  labelCorners(program, solid, 1, false, true);
  labelCorners(program, solid, 1, false, false);
  const std::vector<TracedText> traced = tracedTexts(traceLines());
  ASSERT_EQ(traced.size() % 2, 0u);
  // The first call's letters all come before the second call's blanks, so the blank for letter i
  // is found at written + i.
  const std::size_t written = traced.size() / 2;
  EXPECT_GT(written, 20u);
  EXPECT_LT(written, 100u);
  for (std::size_t i = 0; i < written; ++i) {
    const TracedText& letter = traced[i];
    const TracedText& blank = traced[written + i];
    EXPECT_EQ(blank.x, letter.x);
    EXPECT_EQ(blank.y, letter.y);
    EXPECT_EQ(blank.text, std::string(letter.text.size(), ' '));
  }
  // No two letters written share a pixel of their cells.
  gsetcharheight(0.05);
  gsetcharexp(1.0);
  std::vector<Gextent> cells(written);
  for (std::size_t i = 0; i < written; ++i) {
    const TracedText& t = traced[i];
    // The extent depends on the current alignment, so it is set anew for each text. A corner at
    // (-0.5, 0.5) gets right and bottom: its cell ends at the corner and lies above it.
    gsettextalign(
        {t.x < 0 && t.y != 0 ? GAH_RIGHT : GAH_LEFT, t.y > 0 && t.x != 0 ? GAV_BOTTOM : GAV_TOP});
    ginqtextextent(1, {t.x, t.y}, t.text, &cells[i]);
  }
  const auto apart = [](const Gextent& p, const Gextent& q) {
    constexpr double e = 1e-9;
    // corners[0] is the lower left and corners[2] the upper right of a cell. Cells that just touch
    // count as apart, and e takes up the rounding.
    return p.corners[2].x <= q.corners[0].x + e || q.corners[2].x <= p.corners[0].x + e ||
           p.corners[2].y <= q.corners[0].y + e || q.corners[2].y <= p.corners[0].y + e;
  };
  for (std::size_t i = 0; i < written; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_TRUE(apart(cells[i], cells[j])) << traced[j].text << " " << traced[i].text;
    }
  }
}

TEST_F(SceneTest, TheSectionSlotIsLetteredAfterTheWorkSolid) {
  program.settings.showNames = true;
  classify();
  drawSolid(program, program.slots.section, pictureView);
  eraseSolid(program, program.slots.section, pictureView);
  // The copy has the same contents but is not the slot itself, so its letters start again at A.
  Solid copy = program.slots.section;
  drawSolid(program, copy, pictureView);
  const std::vector<std::string> texts = textsOf(tracedTexts(traceLines()));
  const std::size_t n = program.slots.section.vertices.size();
  // The letters, their blanks and the copy's letters are n texts each, so the copy's begin at 2 *
  // n.
  ASSERT_EQ(texts.size(), 3 * n);
  EXPECT_EQ(texts.front(), "I");  // the cube has eight corners
  EXPECT_EQ(texts[2 * n], "A");
}

TEST_F(SceneTest, StereoLettersAreWrittenInBothImagesAndWipedWithBlanks) {
  program.view.centralView = true;
  program.view.stereoView = true;
  program.settings.showNames = true;
  classify();
  drawSolid(program, program.slots.workSolid, pictureView);
  eraseSolid(program, program.slots.workSolid, pictureView);
  const std::vector<TracedText> traced = tracedTexts(traceLines());
  ASSERT_EQ(traced.size(), 4 * program.slots.workSolid.vertices.size());
  // Eight corners in two images give 16 letters, the two of a corner next to each other in the
  // trace. The 16 blanks come after them, in colour 2.
  for (std::size_t i = 0; i < 16; i += 2) {
    EXPECT_EQ(traced[i].colour, 3);
    EXPECT_EQ(traced[i + 1].colour, 5);
    EXPECT_EQ(traced[i].text, traced[i + 1].text);
  }
  for (std::size_t i = 16; i < traced.size(); ++i) {
    EXPECT_EQ(traced[i].colour, 2);
    EXPECT_EQ(traced[i].text, " ");
  }
}

TEST_F(SceneTest, CentringMovesTheMeanPicturePositionToTheOrigin) {
  Solid solid = chain({pictureVertex(0.2, 0.1), pictureVertex(0.6, 0.1), pictureVertex(0.4, 0.7)});
  gselnormtran(pictureView);
  labelCorners(program, solid, 1, true, true);
  // The means are (0.2 + 0.6 + 0.4) / 3 = 0.4 and (0.1 + 0.1 + 0.7) / 3 = 0.3. They are taken off
  // the vertices of solid itself: 0.2 - 0.4 = -0.2 and 0.7 - 0.3 = 0.4.
  EXPECT_NEAR(solid.vertices[0].sx, -0.2, 1e-15);
  EXPECT_NEAR(solid.vertices[0].sy, -0.2, 1e-15);
  EXPECT_NEAR(solid.vertices[2].sy, 0.4, 1e-15);
}

/*
 * Tests screen text in three stages: which character cell and font a raster gets, where an
 * alignment puts a string's box of cells, and what the kernel then draws on a vga screen. The
 * first two call the functions directly, without an open kernel. The drawing tests go through GKS
 * calls in one window and viewport, turn the extent that the kernel reports back into pixels, and
 * compare that box with the pixels counted in the framebuffer. Text settings stay in force within
 * a test, so a colour holds until the next call changes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "gks/gks_transform.h"
#include "kernel_fixture.h"
#include "platform/cp437.h"
#include "raster/raster_text.h"

namespace {

TEST(CellGrid, FollowsTheRaster) {
  struct Row {
    int x, y, width, height;
  };
  // Except for the height-bound choice of font, the widths follow one pattern: 720 / 9, 640 / 8
  // and 1280 / 16 each give 80 cells across.
  for (const Row row : {Row{720, 348, 9, 14}, Row{640, 200, 8, 8}, Row{640, 350, 8, 14},
                        Row{640, 480, 8, 16}, Row{640, 400, 8, 16}, Row{1280, 960, 16, 32}}) {
    SCOPED_TRACE(row.y);
    const CellGrid grid = cellGridOf(row.x, row.y);
    EXPECT_EQ(grid.width, row.width);
    EXPECT_EQ(grid.height, row.height);
    EXPECT_EQ(grid.font->height, row.height);
  }
}

TEST(CellGrid, TheNarrowFaceFitsSeventyCharactersAcrossThePicture) {
  // 70 cells from 0.05 inside the picture's left edge, in its 0.8 - 2/640 of the columns.
  struct Row {
    int columns, rows, width, height;
  };
  for (const Row row : {Row{640, 200, 6, 8}, Row{720, 348, 6, 12}, Row{640, 350, 6, 12},
                        Row{640, 400, 6, 12}, Row{640, 480, 6, 12}, Row{1280, 960, 12, 24}}) {
    SCOPED_TRACE(row.rows);
    const CellGrid grid = narrowCellGridOf(row.rows);
    EXPECT_EQ(grid.width, row.width);
    EXPECT_EQ(grid.height, row.height);
    const double pictureWidth = row.columns * (0.8 - 2.0 / 640);
    // The left side is the margin plus 70 cells. With 640 columns the picture is 510 pixels wide
    // and the text ends at 12.75 + 420 = 432.75; cells of 8 pixels would need 572.75 and not fit.
    EXPECT_LT(0.025 * pictureWidth + 70 * grid.width, pictureWidth);
  }
}

TEST(CellGrid, FontHasTheGlyphsTheProgramShows) {
  // The fonts are indexed by single bytes, so the umlauts have to be converted to code page 437
  // first.
  const std::string letters = cp437("AZaz09äöüÄÖÜß");
  const std::string signs = {24, 25, 26, 27, 30, 31, '\xED'};
  for (const BitmapFont* font :
       {&font8x16, &font8x14, &font8x8, &font16x32, &font6x12, &font6x8, &font12x24}) {
    SCOPED_TRACE(std::to_string(font->width) + "x" + std::to_string(font->height));
    const auto glyph = [font](char c) {
      // The glyph is flattened row by row into a vector, which can be compared and kept in a set.
      std::vector<bool> pixels;
      for (int r = 0; r < font->height; ++r) {
        for (int column = 0; column < font->width; ++column)
          pixels.push_back(font->pixel(static_cast<std::uint8_t>(c), r, column));
      }
      return pixels;
    };
    const std::vector<bool> blank(static_cast<std::size_t>(font->height * font->width), false);
    std::set<std::vector<bool>> shapes;
    for (const char c : letters + signs) {
      // The cast matters for codes from 128 up, which are negative where char is signed.
      EXPECT_NE(glyph(c), blank) << int(static_cast<std::uint8_t>(c));
      if (letters.find(c) != std::string::npos) shapes.insert(glyph(c));
    }
    // Equal shapes fall together in the set, so two letters with the same glyph would make it
    // smaller than the string.
    EXPECT_EQ(shapes.size(), letters.size());  // each letter its own glyph
    // The triangles are not the arrows.
    EXPECT_NE(glyph(30), glyph(24));
    EXPECT_NE(glyph(31), glyph(25));
    EXPECT_EQ(glyph(' '), blank);
    // Both are rows counted from the top of the cell, so the smaller number is the higher one.
    EXPECT_LT(font->capTop, font->baseline);
  }
}

TEST(CellBox, AlignmentPlacesTheBox) {
  const CellGrid grid = cellGridOf(640, 480);  // 8 x 16 cells
  // The font counts rows from the top of the cell, while a box is placed by its lower edge, so the
  // distances are turned round here.
  const int fromBottomToBase = 16 - grid.font->baseline;
  const int fromBottomToCap = 16 - grid.font->capTop;
  struct Row {
    const char* name;
    Gtxalign align;
    int x, y;
  };
  const std::array<Row, 7> rows = {{
      {"normal", {GAH_NORMAL, GAV_NORMAL}, 100, 50 - fromBottomToBase},
      {"left bottom", {GAH_LEFT, GAV_BOTTOM}, 100, 50},
      {"centre half", {GAH_CENTRE, GAV_HALF}, 100 - 12, 50 - 8},
      {"right top", {GAH_RIGHT, GAV_TOP}, 100 - 24, 50 - 16},
      {"left cap", {GAH_LEFT, GAV_CAP}, 100, 50 - fromBottomToCap},
      {"left base", {GAH_LEFT, GAV_BASE}, 100, 50 - fromBottomToBase},
      {"right half", {GAH_RIGHT, GAV_HALF}, 100 - 24, 50 - 8},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The point is rounded to 100, 50 before the box is placed. Three cells are 24 pixels wide, so
    // centring moves the box 12 to the left and right alignment 24; half height moves it down 8.
    const CellBox box = cellBox(grid, RasterPoint{100.3, 49.8}, 3, row.align);
    EXPECT_EQ(box.x, row.x);
    EXPECT_EQ(box.y, row.y);
    EXPECT_EQ(box.width, 24);
    EXPECT_EQ(box.height, 16);
  }
}

class ScreenText : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    openScreen("vga");
    // The prompt area: window -2..2 x 0..8.
    gsetwindow(20, Glimit{-2, 2, 0, 8});
    gsetviewport(20, Glimit{0, 0.2, 0, 0.359});
    gselnormtran(20);
    gsettextalign(Gtxalign{GAH_LEFT, GAV_HALF});
    gsetcharheight(0.5);
  }

  // The pixel box of a text extent (the pixels whose centres it holds).
  PixelRect extentPixels(const Gextent& e) {
    Glimit window;
    Glimit viewport;
    ginqnormtran(20, &window, &viewport);
    const ScreenMapping& m = platform.mapping;
    const auto edge = [&](Gpoint p) {
      // The corners of an extent lie on the borders between pixels, not on centres, so no half is
      // taken off and rounding just removes the error of the arithmetic.
      const Gpoint ndc = windowToViewport(window, viewport, p);
      return std::pair{static_cast<int>(std::lround(m.scaleX * ndc.x + m.offsetX)),
                       static_cast<int>(std::lround(m.scaleY * ndc.y + m.offsetY))};
    };
    const auto [x0, y0] = edge(e.corners[0]);
    const auto [x1, y1] = edge(e.corners[2]);
    // The upper edges belong to the next pixel: a text 64 pixels wide from x0 covers x0 to x0 +
    // 63.
    return PixelRect{x0, x1 - 1, y0, y1 - 1};
  }

  int countIn(const PixelRect& r, int colour) {
    int n = 0;
    for (int y = r.ylo; y <= r.yhi; ++y) {
      for (int x = r.xlo; x <= r.xhi; ++x) n += pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }

  int countAll(int colour) {
    int n = 0;
    for (const auto p : platform.screen.pixels) n += p == colour ? 1 : 0;
    return n;
  }
};

TEST_F(ScreenText, ExtentIsTheCellsTheTextFills) {
  gsettextcolour(2);
  const Gpoint at{-1.8, 4};
  gtext(at, "Ja  Nein");
  Gextent e;
  ASSERT_EQ(ginqtextextent(1, at, "Ja  Nein", &e), 0);
  const PixelRect cells = extentPixels(e);
  // Eight characters, the two blanks included, of 8 by 16 pixels each.
  EXPECT_EQ(cells.xhi - cells.xlo + 1, 8 * 8);
  EXPECT_EQ(cells.yhi - cells.ylo + 1, 16);
  EXPECT_GT(countIn(cells, 2), 20);
  EXPECT_EQ(countAll(2), countIn(cells, 2));  // nothing drawn outside the cells
  // A text written at the concatenation point takes the next cell.
  EXPECT_DOUBLE_EQ(e.concat.y, at.y);
  Gextent next;
  ginqtextextent(1, e.concat, "!", &next);
  // The next text starts where the first one's right edge is, so strings can be joined without a
  // gap or an overlap.
  EXPECT_NEAR(next.corners[0].x, e.corners[1].x, 1e-9);
  // The corners run round the box: lower left, lower right, upper right, upper left.
  EXPECT_NEAR(e.corners[0].y, e.corners[1].y, 1e-12);
  EXPECT_NEAR(e.corners[2].x, e.corners[1].x, 1e-12);
  EXPECT_NEAR(e.corners[3].x, e.corners[0].x, 1e-12);
  // Height, expansion and spacing leave the cells as they are.
  gsetcharheight(2.0);
  gsetcharexp(0.3);
  gsetcharspace(1.0);
  Gextent same;
  ginqtextextent(1, at, "Ja  Nein", &same);
  EXPECT_DOUBLE_EQ(same.corners[2].x, e.corners[2].x);
  EXPECT_DOUBLE_EQ(same.corners[2].y, e.corners[2].y);
}

TEST_F(ScreenText, BlankOverALetterAndFilledExtentRestoreTheBackground) {
  gsettextcolour(2);
  const Gpoint at{-1.8, 6};
  gtext(at, "W");
  ASSERT_GT(countAll(2), 0);
  gtext(at, " ");
  // A blank paints its whole cell with the background, so it removes the letter under it although
  // the text colour is still 2.
  EXPECT_EQ(countAll(0), static_cast<int>(platform.screen.pixels.size()));
  // Erasing by the extent, as the prompt lines do.
  const std::string word = cp437("Wähle");
  gtext(at, word);
  Gextent e;
  ginqtextextent(1, at, word, &e);
  gsetfillintstye(GSOLID);
  gsetfillcolour(0);
  // The extent's corners lie on pixel borders, so the fill's rule of centres inside takes exactly
  // the cells. An extent one pixel too small could leave part of a letter behind.
  gfillarea(std::span<const Gpoint>(e.corners.data(), e.corners.size()));
  EXPECT_EQ(countAll(0), static_cast<int>(platform.screen.pixels.size()));
}

TEST_F(ScreenText, ColourZeroShowsTheTextInverse) {
  const Gpoint at{-1.8, 2};
  gsettextcolour(0);
  gtext(at, " ");  // the block cursor
  Gextent e;
  ginqtextextent(1, at, " ", &e);
  const PixelRect cell = extentPixels(e);
  // The blank has no letter pixels, so all 128 pixels of the cell take colour 1.
  EXPECT_EQ(countIn(cell, 1), 8 * 16);
  gsettextcolour(2);
  gtext(at, " ");
  EXPECT_EQ(countAll(0), static_cast<int>(platform.screen.pixels.size()));
  // A letter in colour 0: light letter pixels on a cell of colour 1, mirror of colour 1.
  gsettextcolour(1);
  gtext(at, "K");
  const int letter = countIn(cell, 1);
  gsettextcolour(0);
  gtext(at, "K");
  // No erasing is needed between the two letters, since each text rewrites its whole cell. Letter
  // and ground change places, and the two counts add up to 128.
  EXPECT_EQ(countIn(cell, 0), letter);
  EXPECT_EQ(countIn(cell, 1), 8 * 16 - letter);
}

TEST_F(ScreenText, TextIsClippedToTheViewport) {
  gsettextcolour(3);
  // The text starts half a unit before the window's right edge, an eighth of its width, which is
  // too little for ten cells.
  gtext(Gpoint{1.5, 4}, "abcdefghij");  // runs past the right edge of the prompt area
  const int right = static_cast<int>(0.2 * platform.mapping.scaleX);
  int beyond = 0;
  for (int y = 0; y < platform.screen.height; ++y) {
    for (int x = right + 1; x < platform.screen.width; ++x) beyond += pixel(x, y) == 3 ? 1 : 0;
  }
  // Without this check the test would also pass if no text had been drawn at all.
  EXPECT_GT(countAll(3), 0);
  EXPECT_EQ(beyond, 0);
}

}  // namespace

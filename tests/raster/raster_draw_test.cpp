/*
 * Draws polygons, polylines and markers into small framebuffers and judges the result by counting
 * pixels of a colour. No kernel is opened: the routines get the framebuffer, an inclusive clip
 * rectangle and coordinates in pixels, with y upwards and the centre of pixel 0, 0 at 0.5, 0.5.
 * Tiny holds the screen together with a rectangle that covers it all, and looks pixels up in the
 * same upward direction. Several tests draw over their own first result, so the order of the calls
 * within a test matters.
 */
#include "raster/raster_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A small screen, y counted upwards like the drawing routines.
struct Tiny {
  Framebuffer screen;
  PixelRect all;

  // The bounds are inclusive, so a 16 by 12 screen gives columns 0 to 15 and rows 0 to 11.
  explicit Tiny(int w = 16, int h = 12, int colours = 16)
      : screen(makeFramebuffer(w, h, colours)), all{0, w - 1, 0, h - 1} {}

  int at(int x, int y) const {
    // The framebuffer stores its top row first. On the 16 by 12 screen the pixel 0, 0 is therefore
    // element 11 * 16 = 176.
    return screen.pixels[static_cast<std::size_t>((screen.height - 1 - y) * screen.width + x)];
  }

  int count(int colour) const {
    int n = 0;
    for (const auto p : screen.pixels) n += p == colour ? 1 : 0;
    return n;
  }

  // Pixels of a colour outside the rectangle.
  int outside(const PixelRect& r, int colour) const {
    int n = 0;
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        const bool in = x >= r.xlo && x <= r.xhi && y >= r.ylo && y <= r.yhi;
        // The conditional takes the whole && expression as its condition, so a pixel counts when
        // it is outside and has the colour.
        n += !in && at(x, y) == colour ? 1 : 0;
      }
    }
    return n;
  }
};

std::vector<RasterPoint> box(double x0, double y0, double x1, double y1) {
  // The first corner is not repeated; the fill closes the outline itself.
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(RasterFill, SolidTakesThePixelsWhoseCentresLieInside) {
  Tiny t;
  fillPolygon(t.screen, t.all, box(2, 3, 7, 5), GSOLID, 1, 4);
  // Columns 2 to 6 have centres 2.5 to 6.5, and rows 3 and 4 have 3.5 and 4.5. Column 7 and row 5
  // start at the edges and stay out, so boxes that share an edge do not overlap.
  EXPECT_EQ(t.count(4), 5 * 2);
  EXPECT_EQ(t.outside(PixelRect{2, 6, 3, 4}, 4), 0);
  // Edges off the pixel grid: centres 2.5..6.5 lie in 2.4..6.6, 7.5 does not.
  Tiny u;
  fillPolygon(u.screen, u.all, box(2.4, 0.4, 6.6, 1.6), GSOLID, 1, 4);
  // The rows follow the same rule: centres 0.5 and 1.5 lie between 0.4 and 1.6.
  EXPECT_EQ(u.count(4), 5 * 2);
}

TEST(RasterFill, TriangleAndConcaveShapeFollowTheEvenOddRule) {
  Tiny t(20, 20);
  const std::vector<RasterPoint> triangle = {{0, 0}, {10, 0}, {0, 10}};
  fillPolygon(t.screen, t.all, triangle, GSOLID, 1, 2);
  EXPECT_EQ(t.at(0, 0), 2);
  EXPECT_EQ(t.at(4, 4), 2);   // centre (4.5, 4.5): x + y = 9 < 10
  EXPECT_EQ(t.at(5, 5), 0);   // centre (5.5, 5.5) lies beyond the hypotenuse
  // The ten centres whose sum is exactly 10 lie on the hypotenuse and are left out; with them the
  // count would be 55.
  EXPECT_EQ(t.count(2), 45);  // centres with x + y < 10: 9 + 8 + ... + 1
  // A U shape: the notch stays empty.
  Tiny u(20, 20);
  // At height 5.5 the outline is crossed at x = 0, 3, 6 and 9, so the inside runs from 0 to 3 and
  // from 6 to 9. At height 1.5 there are just the crossings 0 and 9, which makes the base solid.
  const std::vector<RasterPoint> shape = {{0, 0}, {9, 0}, {9, 9}, {6, 9},
                                          {6, 3}, {3, 3}, {3, 9}, {0, 9}};
  fillPolygon(u.screen, u.all, shape, GSOLID, 1, 2);
  EXPECT_EQ(u.at(4, 5), 0);
  EXPECT_EQ(u.at(1, 5), 2);
  EXPECT_EQ(u.at(7, 5), 2);
  EXPECT_EQ(u.at(4, 1), 2);
}

TEST(RasterFill, HatchDrawsParallelLinesOnlyInsideAndColourZeroTakesThemAway) {
  struct Row {
    const char* name;
    int styleIndex;
  };
  for (const Row row :
       {Row{"horizontal", 0}, Row{"vertical", 1}, Row{"diagonal", 2}, Row{"other diagonal", 3}}) {
    SCOPED_TRACE(row.name);
    Tiny t(24, 24);
    // The ground has a colour of its own, so hatch lines, untouched ground and erased pixels can
    // be told apart.
    fillPolygon(t.screen, t.all, box(0, 0, 24, 24), GSOLID, 1, 5);
    fillPolygon(t.screen, t.all, box(4, 4, 20, 20), GHATCH, row.styleIndex, 3);
    const int hatched = t.count(3);
    EXPECT_GT(hatched, 16 * 3);       // several lines across the box
    EXPECT_LT(hatched, 16 * 16 / 2);  // but far from solid
    EXPECT_EQ(t.outside(PixelRect{4, 19, 4, 19}, 3), 0);
    // The same hatch in colour 0 must hit the same pixels again; one line drawn elsewhere would
    // leave some of colour 3.
    fillPolygon(t.screen, t.all, box(4, 4, 20, 20), GHATCH, row.styleIndex, 0);
    EXPECT_EQ(t.count(3), 0);
    EXPECT_EQ(t.count(5) + t.count(0), 24 * 24);
  }
}

// At scale 2 the hatch lines are two pixels wide and eight apart: as much of the box is
// hatched as at scale 1, and only on those lines.
TEST(RasterFill, HatchAtScaleTwoHasTheSameWeight) {
  for (const int style : {0, 1, 2, 3}) {
    SCOPED_TRACE(style);
    Tiny single(48, 48);
    Tiny twice(48, 48);
    fillPolygon(single.screen, single.all, box(0, 0, 48, 48), GHATCH, style, 3, 1);
    fillPolygon(twice.screen, twice.all, box(0, 0, 48, 48), GHATCH, style, 3, 2);
    // One line in four at scale 1 and two in eight at scale 2 both cover a quarter, 576 of the
    // 2304 pixels. The counts agree exactly because 48 is a multiple of 8.
    EXPECT_EQ(twice.count(3), single.count(3));
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        // v stays the same along a hatch line of the style. The 48 keeps x - y from going
        // negative, where % would give negative remainders, and as a multiple of 8 it does not
        // shift the pattern.
        const int v = style == 0 ? y : style == 1 ? x : style == 2 ? x + y : x - y + 48;
        EXPECT_EQ(twice.at(x, y) == 3, v % 8 < 2) << x << ", " << y;
      }
    }
  }
}

TEST(RasterFill, ClipsAndSurvivesWildCoordinates) {
  Tiny t;
  const PixelRect clip{4, 9, 2, 6};
  // The corners lie far beyond the screen, so the area has to be cut to the clip: columns 4 to 9
  // by rows 2 to 6.
  fillPolygon(t.screen, clip, box(-1e9, -1e9, 1e9, 1e9), GSOLID, 1, 1);
  EXPECT_EQ(t.count(1), 6 * 5);
  EXPECT_EQ(t.outside(clip, 1), 0);
  Tiny u;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN corner gives a shape with no defined place, and neither the polygon nor the polyline may
  // leave a pixel. The count at the end covers both.
  fillPolygon(u.screen, u.all, std::vector<RasterPoint>{{0, 0}, {nan, 5}, {5, 5}}, GSOLID, 1, 1);
  drawPolyline(u.screen, u.all, std::vector<RasterPoint>{{0, 0}, {nan, 5}}, LinePen{});
  drawPolyline(u.screen, u.all, std::vector<RasterPoint>{{-1e12, 3.5}, {1e12, 3.5}}, LinePen{});
  EXPECT_EQ(u.count(1), 16);  // only the far-reaching line, across the whole width
}

TEST(RasterLine, TypesAndWidthsByTheirPixels) {
  struct Row {
    const char* name;
    LinePen pen;
    int least;
    int most;
  };
  // The line runs from the centre of pixel 0 to that of pixel 39, so a solid one has 40 pixels.
  // The ranges leave the exact pattern open; width 2.5 may come out two or three pixels thick, 80
  // to 120 in all.
  const std::array<Row, 5> rows = {{
      {"solid", {1, 1, 1}, 40, 40},
      {"dashed", {2, 1, 1}, 18, 24},
      {"dotted", {3, 1, 1}, 12, 15},
      {"dash-dotted", {4, 1, 1}, 18, 28},
      {"width 2.5", {1, lineThickness(2.5), 1}, 80, 120},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Tiny t(40, 9);
    drawPolyline(t.screen, t.all, std::vector<RasterPoint>{{0.5, 4.5}, {39.5, 4.5}}, row.pen);
    EXPECT_GE(t.count(1), row.least);
    EXPECT_LE(t.count(1), row.most);
  }
}

// A dashed line at scale 2: dashes and gaps of twelve pixels, two pixels thick.
TEST(RasterLine, DashesAtScaleTwoAreTwiceAsLong) {
  Tiny t(48, 9);
  drawPolyline(t.screen, t.all, std::vector<RasterPoint>{{0.5, 4.5}, {47.5, 4.5}},
               LinePen{2, 2, 1, 2});
  for (int x = 0; x < 48; ++x) {
    SCOPED_TRACE(x);
    // The pattern starts with a dash at the first point and repeats after 24 pixels: on in columns
    // 0 to 11 and 24 to 35.
    const int on = x % 24 < 12 ? 1 : 0;
    EXPECT_EQ(t.at(x, 4), on);
    // The second row of the stroke lies above the line's own row 4. The total below shows that no
    // third row is touched.
    EXPECT_EQ(t.at(x, 5), on);
  }
  EXPECT_EQ(t.count(1), 2 * 24);
}

TEST(RasterLine, ColourZeroErasesAndTwoColourScreensStoreOne) {
  Tiny t(16, 16, 2);
  const std::vector<RasterPoint> zigzag = {{0, 0}, {15, 7}, {0, 15}};
  // Colour 5 does not exist on a screen of two colours and must be stored as 1.
  drawPolyline(t.screen, t.all, zigzag, LinePen{1, 3, 5});
  EXPECT_GT(t.count(1), 0);
  EXPECT_EQ(t.count(1) + t.count(0), 16 * 16);
  drawPolyline(t.screen, t.all, zigzag, LinePen{1, 3, 0});
  EXPECT_EQ(t.count(0), 16 * 16);
}

TEST(RasterLine, StaysInsideTheClip) {
  Tiny t;
  const PixelRect clip{3, 8, 3, 8};
  // A polyline is not closed by the routine, so the first point is repeated to get the third side.
  drawPolyline(t.screen, clip, std::vector<RasterPoint>{{0, 0}, {15, 11}, {0, 11}, {0, 0}},
               LinePen{1, 3, 1});
  EXPECT_GT(t.count(1), 0);
  EXPECT_EQ(t.outside(clip, 1), 0);
}

TEST(RasterMarker, EachTypeCentredAndSkippedWhenTheCentreIsClipped) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Tiny t(21, 21);
    // 10.5 is the centre of pixel 10, which has ten pixels on either side of it, so 20 - x mirrors
    // a column.
    drawMarker(t.screen, t.all, RasterPoint{10.5, 10.5}, type, 2.0, 1);
    EXPECT_GT(t.count(1), 0);
    // Symmetric about the centre pixel.
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) EXPECT_EQ(t.at(x, y), t.at(20 - x, 20 - y));
    }
    // This clip ends at column 5 while the centre is in column 10. The marker in colour 0 is
    // skipped and the one drawn before stays.
    drawMarker(t.screen, PixelRect{0, 5, 0, 20}, RasterPoint{10.5, 10.5}, type, 2.0, 0);
    EXPECT_GT(t.count(1), 0);
  }
}

// The pixels' bounding box, as {xlo, xhi, ylo, yhi}.
PixelRect inked(const Tiny& t) {
  // Starts inside out, so the first inked pixel sets all four bounds. Without ink xlo stays
  // greater than xhi.
  PixelRect r{t.screen.width, -1, t.screen.height, -1};
  for (int y = 0; y < t.screen.height; ++y) {
    for (int x = 0; x < t.screen.width; ++x) {
      if (t.at(x, y) == 0) continue;
      r = {std::min(r.xlo, x), std::max(r.xhi, x), std::min(r.ylo, y), std::max(r.yhi, y)};
    }
  }
  return r;
}

// At scale 2 a marker covers, within a pixel, what the marker of scale 1 covers with each
// pixel as two by two.
TEST(RasterMarker, AtScaleTwoEachTypeIsTwiceAsLarge) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Tiny single(21, 21);
    Tiny twice(42, 42);
    drawMarker(single.screen, single.all, RasterPoint{10.5, 10.5}, type, 2.0, 1, 1);
    drawMarker(twice.screen, twice.all, RasterPoint{20.5, 20.5}, type, 2.0, 1, 2);
    const PixelRect a = inked(single);
    const PixelRect b = inked(twice);
    // Column c at scale 1 becomes columns 2c and 2c + 1, which is why the upper bounds carry an
    // extra 1.
    EXPECT_NEAR(b.xlo, 2 * a.xlo, 1);
    EXPECT_NEAR(b.xhi, 2 * a.xhi + 1, 1);
    EXPECT_NEAR(b.ylo, 2 * a.ylo, 1);
    EXPECT_NEAR(b.yhi, 2 * a.yhi + 1, 1);
    // An exact enlargement would have four times the pixels; three leaves room for strokes that
    // round differently.
    EXPECT_GE(twice.count(1), 3 * single.count(1));
  }
}

}  // namespace

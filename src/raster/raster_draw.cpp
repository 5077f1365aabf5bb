/*
 * Draws lines and markers by stepping through whole pixels and storing a colour index for each
 * through plot, which does the clipping. Points of lines and markers must be finite and are
 * brought into a bounded range before pixelOf makes them integers. Lines and straight marker
 * strokes share drawSegment, which keeps its place in the dash pattern in a variable the caller
 * owns, so that a polyline can hand it from one segment to the next. strokeSpan settles how thick
 * strokes lie around their centre pixel.
 */
#include "raster/raster_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "gks/line_patterns.h"

namespace {

// Lines are cut to this far outside the screen before they are stepped through, so that
// far-away points cost nothing and lines on the screen keep their exact pixels.
constexpr double farMargin = 1024;

bool finite(RasterPoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing is left.
bool cutSegment(RasterPoint& a, RasterPoint& b, double xlo, double xhi, double ylo, double yhi) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  // Points of the segment are a + t (b - a), and t0 to t1 is the part still inside. For x from
  // -2024 to 976 and xlo -1024, t is -1000 / -3000, so a moves to x = -1024.
  double t0 = 0;
  double t1 = 1;
  const std::array<double, 4> p = {-dx, dx, -dy, dy};
  const std::array<double, 4> q = {a.x - xlo, xhi - a.x, a.y - ylo, yhi - a.y};
  for (std::size_t i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: there is no crossing to divide for, and it is lost
    // entirely if it lies outside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this edge, which can only raise its start; a
    // positive p means it leaves, which can only lower its end.
    if (p[i] < 0) t0 = std::max(t0, t);
    if (p[i] > 0) t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // Both new ends are reckoned from the old a, which the next line overwrites.
  const RasterPoint start = a;
  a = {start.x + t0 * dx, start.y + t0 * dy};
  b = {start.x + t1 * dx, start.y + t1 * dy};
  return true;
}

// Draws a thick pixel: a run of pixels across the line's main direction.
void plotAcross(Framebuffer& screen, const PixelRect& clip, int x, int y, bool xMajor,
                const LinePen& pen) {
  const StrokeSpan span = strokeSpan(pen.thickness);
  for (int k = span.first; k <= span.last; ++k) {
    if (xMajor) {
      plot(screen, clip, x, y + k, pen.colour);
    } else {
      plot(screen, clip, x + k, y, pen.colour);
    }
  }
}

// Bresenham from pixel (x0, y0) to (x1, y1); `phase` is the place in the dash pattern.
void drawSegment(Framebuffer& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                 const LinePen& pen, std::size_t& phase) {
  const std::string_view pattern = dashPattern(pen.type);
  const std::size_t stretch = static_cast<std::size_t>(std::max(pen.dashScale, 1));
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  const bool xMajor = dx >= -dy;
  int error = dx + dy;
  while (true) {
    // With dashScale 2, phases 0 and 1 read the first character of the pattern, 2 and 3 the
    // second.
    if (pattern[phase / stretch] == '1') plotAcross(screen, clip, x0, y0, xMajor, pen);
    // The phase moves on for gaps and clipped pixels too, so the clip rectangle does not shift the
    // dashes. Wrapping here keeps the pattern index in range.
    if (++phase == pattern.size() * stretch) phase = 0;
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

}  // namespace

int pixelOf(double coordinate) {
  // A cast alone would put -0.5 in pixel 0 instead of -1. With the tolerance 2.99999995 counts as
  // pixel 3. The value must be finite and fit an int, which callers see to.
  return static_cast<int>(std::floor(coordinate + 1e-7));
}

PixelRect pixelRect(const Framebuffer& screen, RasterPoint lower, RasterPoint upper) {
  // The bounds reach one pixel past the screen, so a rectangle wholly to its left becomes columns
  // -1 to -1 and holds no screen pixel, where a cut to 0 would keep column 0. Users of the result
  // must still test against the screen, as plot does.
  const auto cut = [](double v, int top) { return std::clamp(v, -1.0, static_cast<double>(top)); };
  return PixelRect{pixelOf(cut(lower.x, screen.width)), pixelOf(cut(upper.x, screen.width)),
                   pixelOf(cut(lower.y, screen.height)), pixelOf(cut(upper.y, screen.height))};
}

std::uint8_t storedIndex(const Framebuffer& screen, int colour) {
  if (screen.colours <= 2) return colour != 0 ? 1 : 0;
  // The range is tested before the cast, which would turn 256 into 0.
  if (colour < 0 || colour >= screen.colours) return 1;
  return static_cast<std::uint8_t>(colour);
}

void plot(Framebuffer& screen, const PixelRect& clip, int x, int y, int colour) {
  if (x < clip.xlo || x > clip.xhi || y < clip.ylo || y > clip.yhi) return;
  if (x < 0 || x >= screen.width || y < 0 || y >= screen.height) return;
  // The buffer starts with the top row: on a screen of 480 rows, y 0 is row 479.
  const auto row = static_cast<std::size_t>(screen.height - 1 - y);
  screen.pixels[row * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(x)] =
      storedIndex(screen, colour);
}

int lineThickness(double widthFactor) {
  // Written as a negation so that a NaN factor also gives 1. Larger factors round to the nearest
  // whole number, 2.5 giving 3, and stop at 16.
  if (!(widthFactor > 1)) return 1;
  return static_cast<int>(std::lround(std::min(widthFactor, 16.0)));
}

StrokeSpan strokeSpan(int thickness) {
  // Division cuts towards zero, so the span holds exactly `thickness` offsets: 2 gives 0 to 1, 3
  // gives -1 to 1, 4 gives -1 to 2.
  return StrokeSpan{-(thickness - 1) / 2, thickness / 2};
}

void drawPolyline(Framebuffer& screen, const PixelRect& clip, std::span<const RasterPoint> points,
                  const LinePen& pen) {
  const std::size_t patternLength =
      dashPattern(pen.type).size() * static_cast<std::size_t>(std::max(pen.dashScale, 1));
  std::size_t phase = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    RasterPoint a = points[i - 1];
    RasterPoint b = points[i];
    // A point that is not finite drops both segments that touch it, and the phase stays where it
    // was.
    if (!finite(a) || !finite(b)) continue;
    if (!cutSegment(a, b, -farMargin, screen.width + farMargin, -farMargin,
                    screen.height + farMargin)) {
      continue;
    }
    drawSegment(screen, clip, pixelOf(a.x), pixelOf(a.y), pixelOf(b.x), pixelOf(b.y), pen, phase);
    // Adding patternLength first keeps the unsigned value from passing below 0: with a length of
    // 8, phase 0 goes back to 7.
    phase = (phase + patternLength - 1) % patternLength;  // the corner belongs to both segments
  }
}

namespace {

// A square of scale x scale pixels on the point, as a thick line's cross-section lies.
void plotSquare(Framebuffer& screen, const PixelRect& clip, int x, int y, int scale, int colour) {
  const StrokeSpan span = strokeSpan(scale);
  for (int i = span.first; i <= span.last; ++i) {
    for (int j = span.first; j <= span.last; ++j) plot(screen, clip, x + i, y + j, colour);
  }
}

void markerLine(Framebuffer& screen, const PixelRect& clip, int x0, int y0, int x1, int y1,
                const LinePen& pen) {
  std::size_t phase = 0;
  drawSegment(screen, clip, x0, y0, x1, y1, pen, phase);
}

// Midpoint circle of radius r around (cx, cy).
void markerCircle(Framebuffer& screen, const PixelRect& clip, int cx, int cy, int r,
                  const LinePen& pen) {
  // Steps through an eighth of the circle and mirrors it; for r 3 the steps are (3, 0), (3, 1) and
  // (2, 2). Squares that overlap do no harm, since plot stores a value and does not invert.
  int x = r;
  int y = 0;
  int error = 1 - r;
  while (x >= y) {
    for (const auto& [u, v] :
         {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
      plotSquare(screen, clip, cx + u, cy + v, pen.thickness, pen.colour);
    }
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
}

}  // namespace

void drawMarker(Framebuffer& screen, const PixelRect& clip, RasterPoint at, int type, double size,
                int colour, int scale) {
  // The upper bounds add 1 because pixel xhi covers everything up to xhi + 1. Only the centre is
  // tested here; plot clips the strokes pixel by pixel.
  if (!finite(at) || at.x < clip.xlo || at.x >= clip.xhi + 1 || at.y < clip.ylo ||
      at.y >= clip.yhi + 1) {
    return;
  }
  const int x = pixelOf(at.x);
  const int y = pixelOf(at.y);
  // Size 1 gives r1 3 and, at scale 2, r 6 and d 4. Rounding comes before the multiplication by
  // scale, so both reaches are exact multiples of those at scale 1.
  const int r1 = static_cast<int>(std::lround(2 * std::clamp(size, 0.0, 32.0))) + 1;
  const int r = r1 * scale;
  const int d = static_cast<int>(std::lround(0.7 * r1)) * scale;
  const LinePen pen{1, scale, colour};
  switch (type) {
    case 1:
      plotSquare(screen, clip, x, y, scale, colour);
      break;
    case 2:
      markerLine(screen, clip, x - r, y, x + r, y, pen);
      markerLine(screen, clip, x, y - r, x, y + r, pen);
      break;
    case 3:
      markerLine(screen, clip, x - r, y, x + r, y, pen);
      markerLine(screen, clip, x, y - r, x, y + r, pen);
      markerLine(screen, clip, x - d, y - d, x + d, y + d, pen);
      markerLine(screen, clip, x - d, y + d, x + d, y - d, pen);
      break;
    case 4:
      markerCircle(screen, clip, x, y, r, pen);
      break;
    // Type 5 and any number not handled above give the diagonal cross.
    default:
      markerLine(screen, clip, x - r, y - r, x + r, y + r, pen);
      markerLine(screen, clip, x - r, y + r, x + r, y - r, pen);
      break;
  }
}

/*
 * Turns the shape that follows the locator cursor into a list of pixels and inverts each of them
 * once in the framebuffer. The add helpers fill the list without regard to overlaps or the
 * screen's edges; drawEcho then removes duplicates and skips what lies outside. Inversion undoes
 * itself, so a second call with the same echo and cursor erases the shape, provided the pixels
 * under it were not overwritten in between.
 */
#include "raster/locator_echo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "raster/raster_draw.h"

namespace {

using Pixels = std::vector<PixelPoint>;

// The offsets across its line of a stroke `scale` pixels wide, as thick lines lie.
std::vector<int> across(int scale) {
  const StrokeSpan span = strokeSpan(scale);
  std::vector<int> offsets;
  for (int k = span.first; k <= span.last; ++k) offsets.push_back(k);
  return offsets;
}

void addRow(Pixels& pixels, int y, int x0, int x1, int scale) {
  for (const int k : across(scale)) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) pixels.push_back({x, y + k});
  }
}

void addColumn(Pixels& pixels, int x, int y0, int y1, int scale) {
  for (const int k : across(scale)) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) pixels.push_back({x + k, y});
  }
}

// Bresenham's line: every pixel of the line once, both ends included; `scale` pixels
// across its main direction.
void addLine(Pixels& pixels, PixelPoint from, PixelPoint to, int scale) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  const bool xMajor = dx >= -dy;
  // From (0, 0) to (3, 1) dx is 3, dy is -1 and error starts at 2; the pixels are (0, 0), (1, 0),
  // (2, 1) and (3, 1).
  int error = dx + dy;
  PixelPoint at = from;
  while (true) {
    for (const int k : across(scale)) {
      pixels.push_back(xMajor ? PixelPoint{at.x, at.y + k} : PixelPoint{at.x + k, at.y});
    }
    if (at == to) return;
    // Both tests use the error from before either step, so x and y can move in the same round.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      at.y += sy;
    }
  }
}

// Both vertical sides in full, the horizontal sides between them.
void addBox(Pixels& pixels, PixelPoint a, PixelPoint b, int scale) {
  addColumn(pixels, a.x, a.y, b.y, scale);
  addColumn(pixels, b.x, a.y, b.y, scale);
  const int left = std::min(a.x, b.x) + 1;
  const int right = std::max(a.x, b.x) - 1;
  // Sides at most one pixel apart leave nothing between them: for x 10 and 11, left is 11 and
  // right is 10.
  if (left > right) return;
  addRow(pixels, a.y, left, right, scale);
  addRow(pixels, b.y, left, right, scale);
}

Pixels echoPixels(const Framebuffer& screen, const Echo& echo, PixelPoint cursor) {
  Pixels pixels;
  switch (echo.kind) {
    case EchoKind::crosshair:
      // A cursor off the screen in either direction gives no crosshair at all, where clipping
      // alone could leave one of its lines visible.
      if (cursor.x < 0 || cursor.x >= screen.width || cursor.y < 0 || cursor.y >= screen.height) {
        break;
      }
      addRow(pixels, cursor.y, 0, screen.width - 1, echo.scale);
      addColumn(pixels, cursor.x, 0, screen.height - 1, echo.scale);
      break;
    case EchoKind::trackingCross: {
      // With scale 2 each arm is 16 pixels, so the bar spans 33 with the cursor's own; crossHeight
      // is not multiplied by scale.
      const int arm = 8 * echo.scale;
      addRow(pixels, cursor.y, cursor.x - arm, cursor.x + arm, echo.scale);
      addColumn(pixels, cursor.x, cursor.y - echo.crossHeight, cursor.y + echo.crossHeight,
                echo.scale);
      break;
    }
    case EchoKind::rubberLine:
      addLine(pixels, cursor, echo.anchor, echo.scale);
      break;
    case EchoKind::rubberBox:
      addBox(pixels, cursor, echo.anchor, echo.scale);
      break;
  }
  return pixels;
}

}  // namespace

EchoKind echoKindOf(int pet) {
  switch (pet) {
    case 1:
    case locatorEcho::crosshair:
      return EchoKind::crosshair;
    case locatorEcho::trackingCross:
      return EchoKind::trackingCross;
    case locatorEcho::rubberLine:
      return EchoKind::rubberLine;
    // Takes every number not named above, so the caller has to rule out types beyond 1 to 5.
    default:
      return EchoKind::rubberBox;
  }
}

void drawEcho(Framebuffer& screen, const Echo& echo, PixelPoint cursor) {
  Pixels pixels = echoPixels(screen, echo, cursor);
  const auto order = [](PixelPoint a, PixelPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
  // Strokes that cross list their shared pixels more than once, and a pixel inverted twice would
  // show no echo. unique drops only neighbouring duplicates, so the list must be sorted first.
  std::sort(pixels.begin(), pixels.end(), order);
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  // 16 colours give the mask 15 and 2 colours give 1, one bit for each plane.
  const auto planes = static_cast<std::uint8_t>(screen.colours - 1);
  for (const PixelPoint p : pixels) {
    if (p.x < 0 || p.x >= screen.width || p.y < 0 || p.y >= screen.height) continue;
    const std::size_t row = static_cast<std::size_t>(screen.height - 1 - p.y);
    screen.pixels[row * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(p.x)] ^=
        planes;
  }
  // Counts up on each call, even when no pixel was inverted.
  ++screen.changes;
}

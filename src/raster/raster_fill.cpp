#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/raster_draw.h"

namespace {

// Pixels on the hatch lines of a style: index modulo 4 gives horizontal, vertical and
// the two diagonals, `scale` pixels wide and 4 x `scale` apart, fixed to the screen, so
// that hatching the same area again in colour 0 takes exactly these pixels away.
bool onHatch(int styleIndex, int x, int y, int scale) {
  const int spacing = 4 * scale;
  const auto onLine = [&](int v) { return ((v % spacing) + spacing) % spacing < scale; };
  switch (((styleIndex % 4) + 4) % 4) {
    case 0:
      return onLine(y);
    case 1:
      return onLine(x);
    case 2:
      return onLine(x + y);
    default:
      return onLine(x - y);
  }
}

// The x where the polygon's edges cross the horizontal line at y, in order.
void crossings(std::span<const RasterPoint> points, double y, std::vector<double>& xs) {
  xs.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RasterPoint a = points[i];
    const RasterPoint b = points[(i + 1) % points.size()];
    if ((a.y <= y) == (b.y <= y)) continue;
    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
}

// The first pixel whose centre lies at or right of x, kept inside [lo, hi + 1].
int firstPixelRightOf(double x, int lo, int hi) {
  const double first = std::ceil(x - 0.5);
  return static_cast<int>(std::clamp(first, static_cast<double>(lo), static_cast<double>(hi + 1)));
}

}  // namespace

void fillPolygon(Framebuffer& screen, const PixelRect& clip, std::span<const RasterPoint> points,
                 Gflinter interior, int styleIndex, int colour, int scale) {
  if (points.size() < 3) return;
  double ymin = points[0].y;
  double ymax = points[0].y;
  for (const RasterPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  const int rowLo = std::max({clip.ylo, 0, firstPixelRightOf(ymin, clip.ylo, clip.yhi)});
  const int rowHi =
      std::min({clip.yhi, screen.height - 1, firstPixelRightOf(ymax, clip.ylo, clip.yhi) - 1});
  const int colLo = std::max(clip.xlo, 0);
  const int colHi = std::min(clip.xhi, screen.width - 1);
  std::vector<double> xs;
  for (int y = rowLo; y <= rowHi; ++y) {
    crossings(points, y + 0.5, xs);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int from = firstPixelRightOf(xs[k], colLo, colHi);
      const int to = firstPixelRightOf(xs[k + 1], colLo, colHi);
      if (interior == GHATCH) {
        for (int x = from; x < to; ++x) {
          if (onHatch(styleIndex, x, y, scale)) plot(screen, clip, x, y, colour);
        }
      } else if (from < to) {
        const auto row = screen.pixels.begin() +
                         static_cast<std::ptrdiff_t>(screen.height - 1 - y) * screen.width;
        std::fill(row + from, row + to, storedIndex(screen, colour));
      }
    }
  }
}

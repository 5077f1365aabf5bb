/*
 * Turns style numbers into lengths and line segments in page points. Most sizes are whole
 * multiples of stepPoints, so dashes, markers and hatching keep the proportions they have in
 * steps. The functions hold no state: hatchSegments() builds on hatchLines(), and markerStrokes()
 * on markerRadiusPoints().
 */
#include "vector/vector_style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "gks/line_patterns.h"

namespace {

// A screen pixel's line on paper.
constexpr double thinPoints = 0.4;

}  // namespace

double lineWidthPoints(double widthFactor) {
  // Factors below 1 still give the thinnest line, 0.4 points; 16 and more give 6.4.
  return thinPoints * std::clamp(widthFactor, 1.0, 16.0);
}

std::vector<double> dashLengths(int lineType) {
  const std::string_view pattern = dashPattern(lineType);
  std::vector<double> runs;
  // A pattern without gaps is a solid line and gives no lengths. An empty pattern also leaves
  // here, before front() is called on it.
  if (pattern.find('0') == std::string_view::npos) return runs;
  char last = pattern.front();
  int count = 0;
  for (const char step : pattern) {
    if (step != last) {
      runs.push_back(count * stepPoints);
      last = step;
      count = 0;
    }
    ++count;
  }
  // The last run has no change after it to store it. "111100" gives 4 steps, then 2.
  runs.push_back(count * stepPoints);
  return runs;
}

double markerRadiusPoints(double size) {
  // Size 1 gives 3 steps; the limits give 1 and 65.
  return (std::round(2 * std::clamp(size, 0.0, 32.0)) + 1) * stepPoints;
}

HatchLines hatchLines(int styleIndex) {
  const double d = std::sqrt(0.5);
  // The second remainder brings negative indices into 0 to 3: -1 becomes 3.
  switch (((styleIndex % 4) + 4) % 4) {
    case 0:
      return {1, 0, 4 * stepPoints};
    case 1:
      return {0, 1, 4 * stepPoints};
    // x + y constant: the lines fall to the right, 4 steps apart along an axis.
    case 2:
      // The spacing is measured across the lines, so 4 steps along an axis shrink by the factor d
      // to about 2.83.
      return {d, -d, 4 * stepPoints * d};
    default:
      return {d, d, 4 * stepPoints * d};
  }
}

std::vector<PageSegment> hatchSegments(int styleIndex, Gpoint low, Gpoint high) {
  const HatchLines lines = hatchLines(styleIndex);
  // Page y runs downwards: the direction's y turns over.
  const double dx = lines.dx, dy = -lines.dy;
  const double nx = -dy, ny = dx;  // across the lines
  const std::array<Gpoint, 4> box = {low, Gpoint{high.x, low.y}, high, Gpoint{low.x, high.y}};
  double lo = 1e300, hi = -1e300;
  for (const Gpoint& p : box) {
    // Projecting the four corners on the normal gives the range of line positions that can touch
    // the box.
    lo = std::min(lo, p.x * nx + p.y * ny);
    hi = std::max(hi, p.x * nx + p.y * ny);
  }
  // The box's diagonal is long enough in both directions for a line to cross the whole box; the
  // caller clips the rest.
  const double reach = std::hypot(high.x - low.x, high.y - low.y);
  const double centreX = (low.x + high.x) / 2, centreY = (low.y + high.y) / 2;
  std::vector<PageSegment> segments;
  // Positions are multiples of the spacing from the page's origin, not from the box, so the lines
  // of adjoining areas meet. With spacing 4, a range of 10 to 20 gives 12, 16 and 20.
  for (double t = std::ceil(lo / lines.spacing) * lines.spacing; t <= hi; t += lines.spacing) {
    const double off = t - (centreX * nx + centreY * ny);
    const double qx = centreX + off * nx, qy = centreY + off * ny;
    segments.push_back({{qx - reach * dx, qy - reach * dy}, {qx + reach * dx, qy + reach * dy}});
  }
  return segments;
}

std::vector<PageSegment> markerStrokes(int type, double size, Gpoint at) {
  const double r = markerRadiusPoints(size);
  // The diagonals are shortened to about the circle's radius and rounded to whole steps: for size
  // 1, r is 3 steps and d is 2.
  const double d = std::round(0.7 * r / stepPoints) * stepPoints;
  std::vector<PageSegment> strokes;
  if (type == 2 || type == 3) {
    strokes.push_back({{at.x - r, at.y}, {at.x + r, at.y}});
    strokes.push_back({{at.x, at.y - r}, {at.x, at.y + r}});
  }
  if (type == 3) {
    strokes.push_back({{at.x - d, at.y - d}, {at.x + d, at.y + d}});
    strokes.push_back({{at.x - d, at.y + d}, {at.x + d, at.y - d}});
  }
  // Unknown types get a diagonal cross with the full r. Types 1 and 4 return no strokes, so the
  // caller has to draw them itself.
  if (type < 1 || type > 4) {
    strokes.push_back({{at.x - r, at.y - r}, {at.x + r, at.y + r}});
    strokes.push_back({{at.x - r, at.y + r}, {at.x + r, at.y - r}});
  }
  return strokes;
}

#include "vector/vector_style.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gks/line_patterns.h"

namespace {

// A screen pixel's line on paper.
constexpr double thinPoints = 0.4;

}  // namespace

double lineWidthPoints(double widthFactor) {
  return thinPoints * std::clamp(widthFactor, 1.0, 16.0);
}

std::vector<double> dashLengths(int lineType) {
  const std::string_view pattern = dashPattern(lineType);
  std::vector<double> runs;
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
  runs.push_back(count * stepPoints);
  return runs;
}

double markerRadiusPoints(double size) {
  return (std::round(2 * std::clamp(size, 0.0, 32.0)) + 1) * stepPoints;
}

HatchLines hatchLines(int styleIndex) {
  const double d = std::sqrt(0.5);
  switch (((styleIndex % 4) + 4) % 4) {
    case 0:
      return {1, 0, 4 * stepPoints};
    case 1:
      return {0, 1, 4 * stepPoints};
    // x + y constant: the lines fall to the right, 4 steps apart along an axis.
    case 2:
      return {d, -d, 4 * stepPoints * d};
    default:
      return {d, d, 4 * stepPoints * d};
  }
}

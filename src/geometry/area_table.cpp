#include "geometry/area_table.h"

#include "text/decimal_text.h"

namespace {

// Enough to tell apart the samples of any range a solid has, and more than a single
// float holds.
constexpr int digits = 12;

// The number as the table writes it; adding 0 turns -0 into 0.
std::string number(double value) {
  return significantDigits(value + 0.0, digits);
}

}  // namespace

std::string areaTableText(std::string_view parameterColumn,
                          const std::vector<AreaSample>& samples) {
  std::string text(parameterColumn);
  text += ",area,corners\n";
  for (const AreaSample& sample : samples) {
    text += number(sample.parameter) + ',' + number(sample.area) + ',' +
            std::to_string(sample.corners) + '\n';
  }
  return text;
}

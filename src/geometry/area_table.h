// The samples of an area curve as a table for a spreadsheet: comma-separated values, a
// header line, then one line per sample in the order given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "geometry/area_function.h"

// The names of the parameter column: a shift's distance, a turn's angle in degrees.
inline constexpr std::string_view distanceColumn = "distance";
inline constexpr std::string_view angleColumn = "angle";

// "PARAMETER,area,corners" and a line per sample: parameter and area with 12 significant
// digits in the C locale, the number of corners. Lines end in "\n".
std::string areaTableText(std::string_view parameterColumn, const std::vector<AreaSample>& samples);

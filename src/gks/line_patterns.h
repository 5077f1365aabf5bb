// The on/off runs of the kernel's line types, one character per step along the line: the
// screen steps through them pixel by pixel, the pages at a screen pixel's length.
#pragma once

#include <string_view>

inline std::string_view dashPattern(int lineType) {
  switch (lineType) {
    case 2:
      return "111111000000";
    case 3:
      return "100";
    case 4:
      return "1111110001000";
    default:
      return "1";
  }
}

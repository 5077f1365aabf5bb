/*
 * Finds the largest centred rectangle of the wanted proportions, and swaps it for whole pixel
 * factors when the row factor comes close enough to a whole number.
 */
#include "devices/frame_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// A scaled row height within this fraction of a whole number counts as whole.
constexpr double wholeTolerance = 0.02;

}  // namespace

FrameRect fitFrame(int outWidth, int outHeight, int rasterWidth, int rasterHeight, double shape) {
  const double fitWidth = std::min<double>(outWidth, outHeight / shape);
  int width = static_cast<int>(fitWidth);
  int height = static_cast<int>(fitWidth * shape);
  const int columnFactor = static_cast<int>(fitWidth / rasterWidth);
  if (columnFactor >= 1) {
    // A raster of 640 by 480 with shape 0.744 in 1280 by 1024: column factor 2, row factor 1.984,
    // taken as 2, so 1280 by 960.
    const double rowFactor = rasterWidth * columnFactor * shape / rasterHeight;
    const double wholeRows = std::round(rowFactor);
    if (wholeRows >= 1 && std::abs(rowFactor - wholeRows) <= wholeTolerance * wholeRows &&
        rasterHeight * wholeRows <= outHeight) {
      width = rasterWidth * columnFactor;
      height = rasterHeight * static_cast<int>(wholeRows);
    }
  }
  return FrameRect{(outWidth - width) / 2, (outHeight - height) / 2, width, height};
}

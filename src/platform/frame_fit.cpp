/*
 * Sizes the picture for a given space. fitFrame finds the largest rectangle of the wanted shape,
 * then prefers whole multiples of the raster if they come close to that shape; windowSize builds
 * on it.
 */
#include "platform/frame_fit.h"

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
    // With room 1300 x 1000 and shape 0.75, a 640 x 480 raster gets factors 2 and 2, so 1280 x
    // 960. A 640 x 350 raster needs 2.74 rows, too far from 3, and stays at 1300 x 975.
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

FrameRect windowSize(int usableWidth, int usableHeight, int rasterWidth, int rasterHeight,
                     double shape) {
  const double roomX = 0.9 * usableWidth;
  const double roomY = 0.9 * usableHeight;
  const double factor = std::min(roomX / rasterWidth, roomY / (rasterWidth * shape));
  if (factor < 1) {
    const FrameRect fit = fitFrame(static_cast<int>(roomX), static_cast<int>(roomY), rasterWidth,
                                   rasterHeight, shape);
    return FrameRect{0, 0, fit.width, fit.height};
  }
  // The frame of that width in a window of any height: whole rows where they fit.
  const int width = rasterWidth * static_cast<int>(factor);
  // Up to a shape of 4 this height never limits the fit, so the width alone decides.
  const FrameRect fit = fitFrame(width, 4 * width, rasterWidth, rasterHeight, shape);
  return FrameRect{0, 0, fit.width, fit.height};
}

// Where a world point of a normalization transformation lies on the screen, in the mouse
// driver's pixels (rows counted downwards). Not kept within the screen: a point far off it
// lies far off.
#pragma once

#include <optional>

#include "gks/gks.h"

struct Platform;

struct ScreenPixel {
  double column = 0;
  double row = 0;
};

// nullopt when the kernel has no such transformation.
std::optional<ScreenPixel> pixelOfWorldPoint(const Platform& platform, int transform, Gpoint point);

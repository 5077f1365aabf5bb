/*
 * Carries a world point through the kernel's window and viewport to normalized coordinates and
 * from there to a pixel.
 */
#include "platform/world_pixel.h"

#include <cmath>

#include "gks/gks_transform.h"
#include "platform/platform.h"

std::optional<ScreenPixel> pixelOfWorldPoint(const Platform& platform, int transform,
                                             Gpoint point) {
  Glimit window, viewport;
  if (ginqnormtran(transform, &window, &viewport) != 0) return std::nullopt;
  const ScreenMapping& mapping = platform.mapping;
  const Gpoint ndc = windowToViewport(window, viewport, point);
  // Truncated before the flip: on 200 rows, a height of 0.9 becomes row 199.
  return ScreenPixel{
      std::trunc(mapping.scaleX * ndc.x + mapping.offsetX),
      platform.screen.height - 1 - std::trunc(mapping.scaleY * ndc.y + mapping.offsetY)};
}

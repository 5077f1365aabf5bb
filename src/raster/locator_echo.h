// The locator echoes, drawn by inverting pixels so that drawing one twice restores the
// screen exactly. Coordinates are pixels with y upwards (0 is the bottom row).
#pragma once

#include "platform/framebuffer.h"

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

enum class EchoKind { crosshair, trackingCross, rubberLine, rubberBox };

struct Echo {
  EchoKind kind = EchoKind::trackingCross;
  PixelPoint anchor;    // the other end of a rubber line or box
  int crossHeight = 8;  // half the vertical bar of the tracking cross
  int scale = 1;        // stroke width; the tracking cross's arms are 8 x scale long
};

// The echo of a prompt/echo type 1 to 5.
EchoKind echoKindOf(int pet);

// Inverts, in every colour plane, each pixel the echo at the cursor covers, once.
void drawEcho(Framebuffer& screen, const Echo& echo, PixelPoint cursor);

// Where the screen picture stands in a window: in the proportions of the display
// surface, as large as fits, centred, by whole factors where the proportions allow.
#pragma once

struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// outWidth x outHeight: the drawable in pixels; raster: the screen; shape: display
// height / display width.
FrameRect fitFrame(int outWidth, int outHeight, int rasterWidth, int rasterHeight, double shape);

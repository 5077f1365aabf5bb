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

// The size of the window a screen opens in on a display with that usable area: the
// largest whole factor of the raster's width that fits in nine tenths of it (the height
// by fitFrame), or, when the raster itself is too large, as large as fits there.
FrameRect windowSize(int usableWidth, int usableHeight, int rasterWidth, int rasterHeight,
                     double shape);

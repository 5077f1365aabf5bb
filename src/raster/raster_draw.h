// Drawing maths of the raster screen: lines, fill areas and markers in pixel coordinates
// on a framebuffer. Pixel coordinates run with y upwards from the bottom row; pixel
// (i, j) covers the square [i, i+1) x [j, j+1). Every routine clips to a pixel rectangle.
#pragma once

#include <span>

#include "gks/gks.h"
#include "platform/framebuffer.h"

struct RasterPoint {
  double x = 0;
  double y = 0;
};

// Inclusive pixel bounds; empty when xlo > xhi or ylo > yhi.
struct PixelRect {
  int xlo = 0;
  int xhi = -1;
  int ylo = 0;
  int yhi = -1;
};

// The pixel a point lies in (a hair of tolerance keeps exact pixel edges in their pixel).
int pixelOf(double coordinate);

// The rectangle of whole pixels two corners span, cut to the framebuffer.
PixelRect pixelRect(const Framebuffer& screen, RasterPoint lower, RasterPoint upper);

// The index a screen stores for colour index `colour`: two-colour screens keep 0 or 1,
// indices a sixteen-colour screen lacks show as index 1.
std::uint8_t storedIndex(const Framebuffer& screen, int colour);

// Stores one pixel of colour index `colour` when it lies inside the clip.
void plot(Framebuffer& screen, const PixelRect& clip, int x, int y, int colour);

struct LinePen {
  int type = 1;  // 1 solid, 2 dashed, 3 dotted, 4 dash-dotted
  int thickness = 1;
  int colour = 1;
  int dashScale = 1;  // pixels along the line for each step of the dash pattern
};

// The thickness in pixels of a line width scale factor.
int lineThickness(double widthFactor);

// The offsets across its line that a stroke `thickness` pixels wide covers: a stroke of 2
// covers its pixel and the next one up (or right), one of 3 the pixels on either side.
struct StrokeSpan {
  int first = 0;
  int last = 0;
};
StrokeSpan strokeSpan(int thickness);

// A connected line through the points; the dash pattern runs on across the corners.
void drawPolyline(Framebuffer& screen, const PixelRect& clip, std::span<const RasterPoint> points,
                  const LinePen& pen);

// Fills the pixels whose centres lie inside the polygon (even-odd rule): solid, or for
// GHATCH only those on the parallel lines of the hatch style, `scale` pixels wide and
// 4 x `scale` apart.
void fillPolygon(Framebuffer& screen, const PixelRect& clip, std::span<const RasterPoint> points,
                 Gflinter interior, int styleIndex, int colour, int scale = 1);

// One marker of type 1 to 5 centred on the point, its size and strokes `scale` times
// those of a 640-column screen; skipped when the centre is clipped.
void drawMarker(Framebuffer& screen, const PixelRect& clip, RasterPoint at, int type, double size,
                int colour, int scale = 1);

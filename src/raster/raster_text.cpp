/*
 * Chooses the character cell for a raster, places a text's box by its alignment and paints the
 * cells. cellBox turns the text point into the lower left pixel of the box, and drawCells paints
 * rightwards from there, storing glyph and background pixels alike through plot, which does the
 * clipping.
 */
#include "raster/raster_text.h"

#include <algorithm>
#include <cmath>

namespace {

int nearestEdge(double v) {
  return static_cast<int>(std::lround(v));
}

int leftEdge(int edge, int width, Gtxhor hor) {
  switch (hor) {
    case GAH_CENTRE:
      return edge - width / 2;
    case GAH_RIGHT:
      return edge - width;
    default:
      return edge;
  }
}

int bottomEdge(int edge, const CellGrid& grid, Gtxver ver) {
  switch (ver) {
    case GAV_TOP:
      return edge - grid.height;
    case GAV_CAP:
      // Font rows count down from the top of the cell but y runs upwards, hence the subtraction:
      // in a cell of 16 rows with capTop 2, the bottom lies 14 below the cap line.
      return edge - (grid.height - grid.font->capTop);
    case GAV_HALF:
      return edge - grid.height / 2;
    case GAV_BOTTOM:
      return edge;
    default:
      return edge - (grid.height - grid.font->baseline);
  }
}

}  // namespace

CellGrid cellGridOf(int rasterX, int rasterY) {
  CellGrid grid;
  if (rasterY <= 200) {
    grid.font = &font8x8;
  } else if (rasterY <= 350) {
    grid.font = &font8x14;
  } else if (rasterY >= 960) {
    grid.font = &font16x32;
  }
  grid.width = grid.font->width + (rasterX == 720 ? 1 : 0);
  grid.height = grid.font->height;
  return grid;
}

CellGrid narrowCellGridOf(int rasterY) {
  const BitmapFont& font = rasterY <= 200 ? font6x8 : rasterY >= 960 ? font12x24 : font6x12;
  return CellGrid{font.width, font.height, &font};
}

CellBox cellBox(const CellGrid& grid, RasterPoint at, std::size_t count, const Gtxalign& align) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return CellBox{};
  // The caps on count and, below, on the coordinates keep the int arithmetic from overflowing.
  const int width = static_cast<int>(std::min<std::size_t>(count, 4096)) * grid.width;
  const double limit = 1 << 20;
  const int x = nearestEdge(std::clamp(at.x, -limit, limit));
  const int y = nearestEdge(std::clamp(at.y, -limit, limit));
  return CellBox{leftEdge(x, width, align.hor), bottomEdge(y, grid, align.ver), width, grid.height};
}

void drawCells(Framebuffer& screen, const PixelRect& clip, const CellGrid& grid, const CellBox& box,
               std::string_view text, int colour) {
  const int paper = colour != 0 ? 0 : 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<std::uint8_t>(text[i]);
    const int left = box.x + static_cast<int>(i) * grid.width;
    // Cells run to the right, so all later ones are outside the clip too.
    if (left > clip.xhi) break;
    for (int r = 0; r < grid.height; ++r) {
      const int y = box.y + grid.height - 1 - r;
      for (int c = 0; c < grid.width; ++c) {
        // The width test must come first: in a 9 pixel cell, column 8 of an 8 pixel font would
        // read the byte of the next row.
        const bool on = c < grid.font->width && grid.font->pixel(code, r, c);
        plot(screen, clip, left + c, y, on ? colour : paper);
      }
    }
  }
}

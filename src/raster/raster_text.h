// Text on the raster screen: opaque character cells of the hardware font, placed by the
// text alignment. Height, expansion and spacing do not change the cells.
#pragma once

#include <string_view>

#include "gks/gks.h"
#include "platform/framebuffer.h"
#include "raster/raster_draw.h"
#include "raster/raster_font.h"

struct CellGrid {
  int width = 8;  // pixels; columns beyond the font's width stay blank
  int height = 16;
  const BitmapFont* font = &font8x16;
};

// The character cells of a raster: 8 pixels wide (9 on 720 columns) and 8, 14 or 16 rows
// high by the number of rows; 16 by 32 on 960 rows and more.
CellGrid cellGridOf(int rasterX, int rasterY);

// The cells of the narrow face (text font 2): 6 pixels wide, 12 rows high, or 8 on
// rasters of at most 200 rows; 12 by 24 on 960 rows and more.
CellGrid narrowCellGridOf(int rasterY);

// A box of whole pixels: lower left pixel and size.
struct CellBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The cells of `count` characters written at a point with an alignment: the alignment
// puts the box edge (or centre, baseline, cap line) on the pixel edge nearest the point.
CellBox cellBox(const CellGrid& grid, RasterPoint at, std::size_t count, const Gtxalign& align);

// Draws the cells: glyph pixels in the colour on cells of colour 0; colour 0 shows the
// text inverse, glyph pixels of colour 0 on cells of colour 1.
void drawCells(Framebuffer& screen, const PixelRect& clip, const CellGrid& grid, const CellBox& box,
               std::string_view text, int colour);

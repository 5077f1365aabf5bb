// The screen's hardware fonts: 256 code page 437 glyphs, each row in whole bytes with
// bit 7 of the first byte the leftmost pixel. Generated at build time from Debian's
// console fonts.
#pragma once

#include <cstdint>
#include <span>

struct BitmapFont {
  int height = 0;    // rows of a glyph cell
  int baseline = 0;  // rows from the top of the cell to the first row below the capitals
  int capTop = 0;    // the top row of the capitals
  std::span<const std::uint8_t> rows;  // 256 glyphs, height rows each
  int width = 8;                       // pixels of a row: (width + 7) / 8 bytes

  int bytesPerRow() const { return (width + 7) / 8; }

  // Whether pixel `column` (0 the leftmost) of row r of a glyph is set.
  bool pixel(std::uint8_t code, int r, int column) const {
    const auto at = (static_cast<std::size_t>(code) * static_cast<std::size_t>(height) +
                     static_cast<std::size_t>(r)) *
                        static_cast<std::size_t>(bytesPerRow()) +
                    static_cast<std::size_t>(column / 8);
    return ((rows[at] >> (7 - column % 8)) & 1) != 0;
  }
};

extern const BitmapFont font8x16;
extern const BitmapFont font8x14;
extern const BitmapFont font8x8;
extern const BitmapFont font16x32;
// The narrow faces for long lines: 6 by 12, the same squeezed into 8 rows, and 12 by 24.
extern const BitmapFont font6x12;
extern const BitmapFont font6x8;
extern const BitmapFont font12x24;

// The screen's hardware fonts: 256 code page 437 glyphs, at most 8 pixels wide, one byte
// per row with bit 7 the leftmost pixel. Generated at build time from Debian's console
// fonts.
#pragma once

#include <cstdint>
#include <span>

struct BitmapFont {
  int width = 8;     // columns of a glyph
  int height = 0;    // rows of a glyph cell
  int baseline = 0;  // rows from the top of the cell to the first row below the capitals
  int capTop = 0;    // the top row of the capitals
  std::span<const std::uint8_t> rows;  // 256 glyphs, height rows each

  std::uint8_t row(std::uint8_t code, int r) const {
    return rows[static_cast<std::size_t>(code) * static_cast<std::size_t>(height) +
                static_cast<std::size_t>(r)];
  }
};

extern const BitmapFont font8x16;
extern const BitmapFont font8x14;
extern const BitmapFont font8x8;
// The narrow face for long lines: 6 by 12, and the same squeezed into 8 rows.
extern const BitmapFont font6x12;
extern const BitmapFont font6x8;

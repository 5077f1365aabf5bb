// The screen's video memory: one colour index per pixel and the colour of each index.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Framebuffer {
  int width = 0;
  int height = 0;
  int colours = 16;                  // 2 or 16; a two-colour screen stores only 0 and 1
  std::vector<std::uint8_t> pixels;  // rows from the top, width pixels each
  std::array<Rgb, 16> palette{};     // colour representation of each index
  std::uint64_t changes = 0;         // grows with every change, so a display knows when to show it
};

// A screen of the given raster, all pixels index 0.
Framebuffer makeFramebuffer(int width, int height, int colours);

// The colour a pixel of this index shows: on two-colour screens index 0 is the
// background (the colour of index 0) and every other index the foreground (its inverse).
Rgb shownColour(const Framebuffer& screen, std::uint8_t index);

/*
 * Creates the screen memory and turns stored colour indices into visible colours.
 */
#include "platform/framebuffer.h"

Framebuffer makeFramebuffer(int width, int height, int colours) {
  Framebuffer screen;
  screen.width = width;
  screen.height = height;
  screen.colours = colours;
  screen.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return screen;
}

Rgb shownColour(const Framebuffer& screen, std::uint8_t index) {
  const Rgb background = screen.palette[0];
  // The mask keeps the lookup inside the 16 entries: index 18 shows colour 2.
  if (screen.colours > 2) return screen.palette[index & 0x0F];
  if (index == 0) return background;
  // A background of 0, 0, 170 gives 255, 255, 85.
  return Rgb{static_cast<std::uint8_t>(255 - background.r),
             static_cast<std::uint8_t>(255 - background.g),
             static_cast<std::uint8_t>(255 - background.b)};
}

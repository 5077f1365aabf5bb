/*
 * Writes the screen's pixels, looked up as shown colours, to an RGB file and answers whether
 * libpng succeeded.
 */
#include "devices/png_snapshot.h"

#include <png.h>

#include <vector>

bool writePngSnapshot(const Framebuffer& screen, const std::string& path) {
  std::vector<png_byte> rgb;
  rgb.reserve(screen.pixels.size() * 3);
  for (const std::uint8_t index : screen.pixels) {
    const Rgb colour = shownColour(screen, index);
    rgb.insert(rgb.end(), {colour.r, colour.g, colour.b});
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(screen.width);
  image.height = static_cast<png_uint_32>(screen.height);
  image.format = PNG_FORMAT_RGB;
  // Row stride 0 means rows packed without gaps, which is how rgb was filled.
  const int written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return written != 0;
}

/*
 * Expands the palette raster to packed RGB bytes, has libpng's simplified API encode them to the
 * stream of a file replacement, and commits that. An encoding failure is passed to the replacement
 * before the commit, whose result and errno the caller gets.
 */
#include "platform/png_snapshot.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <vector>

#include "files/replace_file.h"

bool writePngSnapshot(const Framebuffer& screen, const std::string& path, int* error) {
  std::array<Rgb, 256> colours;
  for (std::size_t index = 0; index < colours.size(); ++index) {
    colours[index] = shownColour(screen, static_cast<std::uint8_t>(index));
  }
  std::vector<png_byte> rgb(screen.pixels.size() * 3);
  png_byte* out = rgb.data();
  for (const std::uint8_t index : screen.pixels) {
    const Rgb colour = colours[index];
    *out++ = colour.r;
    *out++ = colour.g;
    *out++ = colour.b;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(screen.width);
  image.height = static_cast<png_uint_32>(screen.height);
  image.format = PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;  // a few large runs of colour: fast deflate does as well
  FileReplacement file(path);
  // A row stride of 0 tells libpng that the rows lie packed without padding, as rgb holds them.
  if (file.stream() != nullptr &&
      png_image_write_to_stdio(&image, file.stream(), 0, rgb.data(), 0, nullptr) == 0) {
    file.writeFailed(errno);
  }
  png_image_free(&image);
  const bool written = file.commit();
  if (error != nullptr) *error = file.error();
  return written;
}

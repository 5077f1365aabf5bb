/*
 * Reads a PNG file into RGB pixels through libpng's simplified interface and cuts rectangles out
 * of the result.
 */
#include "snapshot.h"

#include <png.h>

#include <cstddef>

Snapshot readSnapshot(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
  image.format = PNG_FORMAT_RGB;
  // libpng writes three bytes per pixel straight into the vector, so Rgb may have no padding.
  static_assert(sizeof(Rgb) == 3);
  Snapshot snapshot{static_cast<int>(image.width), static_cast<int>(image.height),
                    std::vector<Rgb>(std::size_t{image.width} * image.height)};
  if (png_image_finish_read(&image, nullptr, snapshot.pixels.data(), 0, nullptr) == 0) return {};
  return snapshot;
}

std::vector<Rgb> regionOf(const Snapshot& snapshot, int left, int top, int right, int bottom) {
  std::vector<Rgb> inside;
  if (snapshot.pixels.empty()) return inside;
  // Both limits count: left 2 and right 4 give three pixels per row. The rectangle must lie within
  // the snapshot.
  for (int y = top; y <= bottom; ++y) {
    const auto row = snapshot.pixels.begin() + y * snapshot.width;
    inside.insert(inside.end(), row + left, row + right + 1);
  }
  return inside;
}

// A snapshot the program wrote as PNG, read back as RGB pixels.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/framebuffer.h"

struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row from the top
};

// The snapshot in the file; all empty when the file cannot be read as PNG.
Snapshot readSnapshot(const std::filesystem::path& path);

// The pixels of a rectangle of the snapshot, row by row from the top; its limits are
// included. Empty for an empty snapshot.
std::vector<Rgb> regionOf(const Snapshot& snapshot, int left, int top, int right, int bottom);

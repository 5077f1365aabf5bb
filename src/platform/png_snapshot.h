// The screen as a PNG file: native raster size, each pixel in the colour it shows.
#pragma once

#include <string>

#include "platform/framebuffer.h"

// Replaces the file whole (replace_file.h); false when it cannot be written (error, when
// given, then holds the errno of the failure).
bool writePngSnapshot(const Framebuffer& screen, const std::string& path, int* error = nullptr);

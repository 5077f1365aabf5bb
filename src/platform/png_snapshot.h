// The screen as a PNG file: native raster size, each pixel in the colour it shows.
#pragma once

#include <string>

#include "platform/framebuffer.h"

// Returns false when the file cannot be written.
bool writePngSnapshot(const Framebuffer& screen, const std::string& path);

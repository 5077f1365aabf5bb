// The picture area as a PDF or SVG page: what it shows drawn again on the page alone.
#pragma once

#include <filesystem>

#include "commands/common/page_file.h"

struct Program;

// The page's width when none is asked for.
inline constexpr double defaultPictureWidthCm = 12;

// Writes the work solid and its section as the picture area shows them (letters, hatching
// and stereo as switched) on a page of the width, the height in the picture's proportions,
// without the menus, the prompt area or the frame. The screen does not change.
PageResult writePicturePage(Program& program, const std::filesystem::path& file, double widthCm);

// The screen workstation types: raster, colours and default display size of each.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "gks/gks.h"
#include "platform/screen_size_file.h"

struct ScreenType {
  std::string_view name;
  int rasterX = 0;
  int rasterY = 0;
  int colours = 2;
  double defaultSizeX = 0;  // display surface, metres
  double defaultSizeY = 0;
  // Pixels of this raster for one pixel of the 640-column screens: line widths, hatch
  // spacing, dashes, markers, echoes and the keyboard cursor's steps are that many times
  // as large, so that they look alike on every screen.
  int pixelScale = 1;
};

// Every screen type, in the order of the table.
std::span<const ScreenType> allScreenTypes();

// What the screen descriptions keep of the file while the kernel is open.
struct ScreenSizeMemory {
  std::filesystem::path folder = ".";  // where the file is read
  bool familyRead = false;
  std::optional<ScreenSize> family;
  bool shapeRejected = false;  // the line on standard error was written
};

// The maximum display surface a screen type reports: its raster, and its default size
// in metres. A measured size of the visible picture, when one is stored, belongs here;
// memory is what the kernel's open keeps of scherm.afm.
Gdspsize screenDisplaySize(const ScreenType& type, ScreenSizeMemory& memory);

// The file's size as the description of a screen type reads it: "hercules" every time it
// is asked, the description shared by the other types once, so that the first of them
// set up fixes it for the run. A size that cannot be a screen's is ignored, as if there
// were no file, with one line on standard error in the run.
std::optional<ScreenSize> describedScreenSize(std::string_view typeName, ScreenSizeMemory& memory,
                                              const std::filesystem::path& dir);

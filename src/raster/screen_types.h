// The screen workstation types: raster, colours and default display size of each.
#pragma once

#include <span>
#include <string_view>

#include "gks/gks.h"
#include "raster/screen_size_file.h"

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

// The maximum display surface a screen type reports: its raster, and its default size
// in metres. A measured size of the visible picture, when one is stored, belongs here;
// memory is what the kernel's open keeps of scherm.afm.
Gdspsize screenDisplaySize(const ScreenType& type, ScreenSizeMemory& memory);

#include "raster/screen_types.h"

#include <array>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

// Each type in the graphics mode of the adapter it was made for, and a screen of twice
// the VGA raster in 4:3 for today's displays.
constexpr std::array<ScreenType, 6> screenTypes = {{
    {"hercules", 720, 348, 2, 0.23, 0.15},
    {"cga", 640, 200, 2, 0.215, 0.16},
    {"ega", 640, 350, 16, 0.215, 0.16},
    {"vga", 640, 480, 16, 0.215, 0.16},
    {"att400", 640, 400, 2, 0.215, 0.16},
    {"hires", 1280, 960, 16, 0.32, 0.24, 2},
}};

}  // namespace

std::span<const ScreenType> allScreenTypes() {
  return screenTypes;
}

Gdspsize screenDisplaySize(const ScreenType& type, ScreenSizeMemory& memory) {
  Gdspsize size{type.defaultSizeX, type.defaultSizeY, type.rasterX, type.rasterY};
  if (const auto measured = describedScreenSize(type.name, memory, memory.folder)) {
    size.deviceX = measured->width;
    size.deviceY = measured->height;
  }
  return size;
}

namespace {

// The file's size when it can be a screen's.
std::optional<ScreenSize> usableScreenSize(ScreenSizeMemory& memory, const fs::path& dir) {
  const std::optional<ScreenSize> size = readScreenSize(dir);
  if (!size || isScreenShape(*size)) return size;
  if (!memory.shapeRejected) {
    std::fprintf(stderr,
                 "vistrano: scherm.afm: %g by %g m cannot be a screen's picture; "
                 "the default size is used\n",
                 size->width, size->height);
    memory.shapeRejected = true;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScreenSize> describedScreenSize(std::string_view typeName, ScreenSizeMemory& memory,
                                              const fs::path& dir) {
  if (typeName == "hercules") return usableScreenSize(memory, dir);
  if (!memory.familyRead) {
    memory.family = usableScreenSize(memory, dir);
    memory.familyRead = true;
  }
  return memory.family;
}

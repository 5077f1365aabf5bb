#include "devices/screen_types.h"

#include <array>

namespace {

// Each type in the graphics mode of the adapter it was made for.
constexpr std::array<ScreenType, 5> screenTypes = {{
    {"hercules", 720, 348, 2, 0.23, 0.15},
    {"cga", 640, 200, 2, 0.215, 0.16},
    {"ega", 640, 350, 16, 0.215, 0.16},
    {"vga", 640, 480, 16, 0.215, 0.16},
    {"att400", 640, 400, 2, 0.215, 0.16},
}};

}  // namespace

std::optional<ScreenType> findScreenType(std::string_view name) {
  for (const ScreenType& type : screenTypes) {
    if (type.name == name) return type;
  }
  return std::nullopt;
}

Gdspsize screenDisplaySize(const ScreenType& type) {
  return Gdspsize{type.defaultSizeX, type.defaultSizeY, type.rasterX, type.rasterY};
}

/*
 * Takes the default screen's shapes from the program's own screen table and layout, and cuts fixed
 * rectangles out of snapshots through regionOf.
 */
#include "screen_layout.h"

#include <algorithm>
#include <stdexcept>

#include "raster/screen_types.h"

double vgaAspect() {
  const auto types = allScreenTypes();
  // Found by name, so the table's order does not matter; without an entry it throws before the end
  // iterator is dereferenced.
  const auto vga =
      std::ranges::find_if(types, [](const ScreenType& type) { return type.name == "vga"; });
  if (vga == types.end()) throw std::logic_error("no vga screen type");
  return vga->defaultSizeY / vga->defaultSizeX;
}

double pictureShapeOn(double screenAspect) {
  const Glimit viewport = layoutOf(1, screenAspect, 0, 0).viewport;
  return (viewport.xmax - viewport.xmin) / (viewport.ymax - viewport.ymin);
}

std::vector<Rgb> insideFrame(const Snapshot& snapshot) {
  return regionOf(snapshot, 131, 39, snapshot.width - 4, snapshot.height - 4);
}

std::vector<Rgb> pictureArea(const Snapshot& snapshot) {
  return regionOf(snapshot, 130, 40, snapshot.width - 4, snapshot.height - 4);
}

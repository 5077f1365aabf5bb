/*
 * Grows a box from the first vertex over the others, axis by axis, so low and high may match no
 * vertex.
 */
#include "model/corner_box.h"

#include <algorithm>

CornerBox cornerBoxOf(const Solid& solid) {
  if (solid.vertices.empty()) return {};
  Vec3 low = positionOfVertex(solid.vertices.front()), high = low;
  for (const Vertex& v : solid.vertices) {
    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
  }
  return {low, high};
}

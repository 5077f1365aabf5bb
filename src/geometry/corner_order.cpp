#include "geometry/corner_order.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

double pseudoAngle(Vec2 p) {
  const double x = p.x, y = p.y;
  if (x == 0) return y > 0 ? 2 : 6;
  if (y == 0) return x > 0 ? 0 : 4;
  if (y > 0 && x > 0) return y < x ? y / x : 2 - x / y;
  if (y > 0) return x + y > 0 ? 2 - x / y : 4 + y / x;
  if (x < 0) return y > x ? 4 + y / x : 6 - x / y;
  return x + y < 0 ? 6 - x / y : 8 + y / x;
}

namespace {

// Projects every corner onto the coordinate plane most nearly parallel to the plane
// and centres the projections on their mean.
void projectOntoCoordinatePlane(Solid& section) {
  const Face& plane = section.faces.front();
  const double a = std::abs(plane.a), b = std::abs(plane.b), c = std::abs(plane.c);
  const bool dropY = b >= c && b > a;
  const bool dropZ = b < c && c > a;
  Vec2 mean;
  for (Vertex& v : section.vertices) {
    v.sx = dropY || dropZ ? v.x : v.y;
    v.sy = dropZ ? v.y : v.z;
    mean.x += v.sx;
    mean.y += v.sy;
  }
  const auto count = static_cast<double>(section.vertices.size());
  for (Vertex& v : section.vertices) {
    v.sx -= mean.x / count;
    v.sy -= mean.y / count;
  }
}

// A turn in pseudo-angle units as a key in 16-bit steps of 1/4000, one full turn being
// 32000. Corners too far out for their projections to be centred have no angle: key 0.
std::int16_t keyOf(double turn) {
  if (!std::isfinite(turn)) return 0;
  const auto key = static_cast<std::int16_t>(turn * 4000);
  return key < 0 ? static_cast<std::int16_t>(key + 32000) : key;
}

// Key of each corner after the first: its pseudo-angle from the first corner.
std::vector<std::int16_t> angleKeys(const std::vector<Vertex>& corners) {
  const double first = pseudoAngle({corners.front().sx, corners.front().sy});
  std::vector<std::int16_t> keys(corners.size(), 0);
  for (std::size_t i = 1; i < corners.size(); ++i) {
    keys[i] = keyOf(pseudoAngle({corners[i].sx, corners[i].sy}) - first);
  }
  return keys;
}

}  // namespace

void orderSectionCorners(Solid& section) {
  std::vector<Vertex>& corners = section.vertices;
  std::vector<EdgeRef>& ring = section.faces.front().ring;
  if (corners.size() < 2) return;
  projectOntoCoordinatePlane(section);
  std::vector<std::int16_t> keys = angleKeys(corners);
  // Selection sort: the earliest of equal keys wins, so the order is reproducible.
  for (std::size_t pos = 1; pos + 1 < corners.size(); ++pos) {
    std::size_t smallest = pos;
    for (std::size_t i = pos + 1; i < corners.size(); ++i) {
      if (keys[i] < keys[smallest]) smallest = i;
    }
    if (smallest == pos) continue;
    std::swap(corners[pos], corners[smallest]);
    std::swap(ring[pos], ring[smallest]);
    std::swap(keys[pos], keys[smallest]);
  }
}

/*
 * Checks how a solid's faces, edges and corners connect, stopping at the first test that fails.
 */
#include "geometry/part_check.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/face_cycle.h"

bool checkPart(const Solid& part) {
  if (part.faces.size() < 4) return false;
  std::vector<int> uses(part.edges.size(), 0);
  FaceCycle cycle;
  for (const Face& face : part.faces) {
    if (!faceCycle(part, face, cycle)) return false;
    for (const EdgeRef e : face.ring) ++uses[static_cast<std::size_t>(e)];
  }
  if (std::any_of(uses.begin(), uses.end(), [](int n) { return n != 2; })) return false;
  // The signed casts keep the subtraction from wrapping below zero; a cube gives 8 - 12 + 6 = 2.
  const auto euler = static_cast<long>(part.vertices.size()) -
                     static_cast<long>(part.edges.size()) + static_cast<long>(part.faces.size());
  return euler == 2;
}

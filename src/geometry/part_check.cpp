/*
 * Repairs a part in place, then tests whether its faces close. Merging vertices renumbers them and
 * rewrites the edges' ends; if any merged, the edge pass renumbers the edges and rewrites the
 * rings in turn. The closing test reads the lists these steps leave, so it comes last.
 */
#include "geometry/part_check.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "geometry/face_cycle.h"
#include "geometry/plane.h"

namespace {

bool sameEnds(const Edge& p, const Edge& q) {
  return (p.v1 == q.v1 && p.v2 == q.v2) || (p.v1 == q.v2 && p.v2 == q.v1);
}

// Every vertex equal to an earlier one that stays is merged into it; false when none is.
bool mergeCoincidingVertices(Solid& part, double tolerance) {
  const std::size_t count = part.vertices.size();
  std::vector<std::size_t> into(count);
  std::iota(into.begin(), into.end(), std::size_t{0});
  bool merged = false;
  for (std::size_t q = 0; q < count; ++q) {
    // A vertex already merged takes no others with it, so groups do not chain: if 1 is near 0 and
    // 2 is near 1 but not near 0, then 2 stays. Every entry of into thus names a kept vertex, and
    // one lookup is enough below.
    if (into[q] != q) continue;
    for (std::size_t r = q + 1; r < count; ++r) {
      if (into[r] == r && pointsEqual(part.vertices[q], part.vertices[r], tolerance)) {
        into[r] = q;
        merged = true;
      }
    }
  }
  if (!merged) return false;
  // With four vertices and 2 merged into 0, into is 0 1 0 3 and position is 0 1 -1 2, so an edge
  // 2-3 becomes 0-2.
  std::vector<int> position(count, -1);
  std::vector<Vertex> kept;
  for (std::size_t v = 0; v < count; ++v) {
    if (into[v] != v) continue;
    position[v] = static_cast<int>(kept.size());
    kept.push_back(part.vertices[v]);
  }
  for (Edge& edge : part.edges) {
    edge.v1 = position[into[static_cast<std::size_t>(edge.v1)]];
    edge.v2 = position[into[static_cast<std::size_t>(edge.v2)]];
  }
  part.vertices = std::move(kept);
  return true;
}

// Drops the edges whose two ends are one vertex, folds an edge that repeats an earlier
// one into it, and drops the faces left with fewer than three edges.
void dropDegenerateEdges(Solid& part) {
  std::vector<int> into(part.edges.size(), -1);
  std::vector<Edge> kept;
  for (std::size_t e = 0; e < part.edges.size(); ++e) {
    const Edge& edge = part.edges[e];
    if (edge.v1 == edge.v2) continue;
    const auto twin =
        std::find_if(kept.begin(), kept.end(), [&](const Edge& k) { return sameEnds(k, edge); });
    into[e] = static_cast<int>(twin - kept.begin());
    if (twin == kept.end()) kept.push_back(edge);
  }
  part.edges = std::move(kept);
  for (Face& face : part.faces) {
    std::vector<EdgeRef> ring;
    for (const EdgeRef e : face.ring) {
      const int to = into[static_cast<std::size_t>(e)];
      // A triangle that loses one side can have its other two folded into one edge; entering that
      // edge once leaves a ring of one, and the face is dropped below.
      if (to >= 0 && std::find(ring.begin(), ring.end(), to) == ring.end()) ring.push_back(to);
    }
    face.ring = std::move(ring);
  }
  std::erase_if(part.faces, [](const Face& face) { return face.ring.size() < 3; });
}

bool isClosedPolyhedron(const Solid& part) {
  if (part.faces.size() < 4) return false;
  std::vector<int> uses(part.edges.size(), 0);
  FaceCycle cycle;
  for (const Face& face : part.faces) {
    if (!faceCycle(part, face, cycle)) return false;
    for (const EdgeRef e : face.ring) ++uses[static_cast<std::size_t>(e)];
  }
  if (std::any_of(uses.begin(), uses.end(), [](int n) { return n != 2; })) return false;
  // Signed, because V - E can fall below zero; a cube gives 8 - 12 + 6 = 2.
  const auto euler = static_cast<long>(part.vertices.size()) -
                     static_cast<long>(part.edges.size()) + static_cast<long>(part.faces.size());
  return euler == 2;
}

}  // namespace

bool checkPart(Solid& part, double tolerance) {
  if (mergeCoincidingVertices(part, tolerance)) dropDegenerateEdges(part);
  return isClosedPolyhedron(part);
}

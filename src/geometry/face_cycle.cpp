#include "geometry/face_cycle.h"

#include <algorithm>
#include <cstddef>

namespace {

int otherEnd(const Edge& edge, int corner) {
  return edge.v1 == corner ? edge.v2 : edge.v1;
}

// A ring edge other than previous with an end at the corner, or -1.
EdgeRef nextEdge(const Solid& solid, const Face& face, EdgeRef previous, int corner) {
  for (const EdgeRef e : face.ring) {
    if (e == previous) continue;
    const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
    if (edge.v1 == corner || edge.v2 == corner) return e;
  }
  return -1;
}

// The end of the first edge that a cyclic ring leaves from: the one the second edge does not
// touch. The first end when the second edge touches neither (a ring listed as a set).
int startCorner(const Edge& first, const Edge& second) {
  const bool secondAtFirstEnd = second.v1 == first.v1 || second.v2 == first.v1;
  return secondAtFirstEnd ? first.v2 : first.v1;
}

bool validEdge(const Solid& solid, EdgeRef e) {
  return e >= 0 && static_cast<std::size_t>(e) < solid.edges.size();
}

// No corner twice: the path is one simple polygon, not two joined at a corner.
bool distinct(std::vector<int> corners) {
  std::sort(corners.begin(), corners.end());
  return std::adjacent_find(corners.begin(), corners.end()) == corners.end();
}

}  // namespace

bool faceCycle(const Solid& solid, const Face& face, FaceCycle& cycle) {
  cycle.corners.clear();
  cycle.edges.clear();
  if (face.ring.size() < 3) return false;
  for (const EdgeRef e : face.ring) {
    if (!validEdge(solid, e)) return false;
  }
  EdgeRef edge = face.ring.front();
  const int start = startCorner(solid.edges[static_cast<std::size_t>(edge)],
                                solid.edges[static_cast<std::size_t>(face.ring[1])]);
  int corner = start;
  do {
    if (cycle.edges.size() == face.ring.size()) return false;
    cycle.corners.push_back(corner);
    cycle.edges.push_back(edge);
    corner = otherEnd(solid.edges[static_cast<std::size_t>(edge)], corner);
    if (corner != start) edge = nextEdge(solid, face, edge, corner);
  } while (corner != start && edge >= 0);
  return corner == start && cycle.edges.size() == face.ring.size() && distinct(cycle.corners);
}

Vec3 newellNormal(const std::vector<Vertex>& corners) {
  Vec3 n;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vertex& p = corners[i];
    const Vertex& q = corners[(i + 1) % corners.size()];
    n.x += (p.y - q.y) * (p.z + q.z);
    n.y += (p.z - q.z) * (p.x + q.x);
    n.z += (p.x - q.x) * (p.y + q.y);
  }
  return n;
}

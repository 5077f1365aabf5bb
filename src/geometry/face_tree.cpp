#include "geometry/face_tree.h"

#include <algorithm>

namespace {

// The faces whose rings hold each edge.
std::vector<std::vector<int>> facesOfEdges(const Solid& solid) {
  std::vector<std::vector<int>> faces(solid.edges.size());
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    for (const EdgeRef ref : solid.faces[f].ring) {
      if (ref < 0 || static_cast<std::size_t>(ref) >= faces.size()) continue;
      std::vector<int>& holders = faces[static_cast<std::size_t>(ref)];
      // f only grows, so a repeated edge within one ring would find f as the last holder; no full
      // search is needed.
      if (holders.empty() || holders.back() != static_cast<int>(f)) {
        holders.push_back(static_cast<int>(f));
      }
    }
  }
  return faces;
}

// The position in the child's ring of its first edge that the parent's ring holds too.
int firstSharedPosition(const std::vector<EdgeRef>& ring, int parent,
                        const std::vector<std::vector<int>>& holders) {
  for (std::size_t k = 0; k < ring.size(); ++k) {
    const EdgeRef ref = ring[k];
    if (ref < 0 || static_cast<std::size_t>(ref) >= holders.size()) continue;
    const std::vector<int>& faces = holders[static_cast<std::size_t>(ref)];
    if (std::find(faces.begin(), faces.end(), parent) != faces.end()) return static_cast<int>(k);
  }
  return -1;
}

// A face bordering the parent and where their first shared edge stands in the parent's ring.
struct Neighbour {
  int face;
  int parentEdge;
};

// The faces not yet in the tree that share an edge with the parent, in face-list order,
// each with the position of the first ring edge of the parent it shares.
std::vector<Neighbour> newNeighbours(const std::vector<EdgeRef>& parentRing,
                                     const std::vector<std::vector<int>>& holders,
                                     const std::vector<bool>& inTree) {
  std::vector<Neighbour> found;
  for (std::size_t k = 0; k < parentRing.size(); ++k) {
    const EdgeRef ref = parentRing[k];
    if (ref < 0 || static_cast<std::size_t>(ref) >= holders.size()) continue;
    for (const int f : holders[static_cast<std::size_t>(ref)]) {
      if (!inTree[static_cast<std::size_t>(f)]) found.push_back({f, static_cast<int>(k)});
    }
  }
  // By face, and for each face its earliest position first.
  std::stable_sort(found.begin(), found.end(),
                   [](const Neighbour& p, const Neighbour& q) { return p.face < q.face; });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const Neighbour& p, const Neighbour& q) { return p.face == q.face; }),
              found.end());
  return found;
}

}  // namespace

std::vector<FaceTreeEntry> buildFaceTree(const Solid& solid) {
  std::vector<FaceTreeEntry> tree;
  if (solid.faces.empty()) return tree;
  const std::vector<std::vector<int>> holders = facesOfEdges(solid);
  std::vector<bool> inTree(solid.faces.size(), false);
  tree.push_back(FaceTreeEntry{});
  inTree[0] = true;
  for (std::size_t j = 0; j < tree.size() && tree.size() < solid.faces.size(); ++j) {
    const int parent = tree[j].face;
    const std::vector<EdgeRef>& parentRing = solid.faces[static_cast<std::size_t>(parent)].ring;
    for (const Neighbour& child : newNeighbours(parentRing, holders, inTree)) {
      const std::vector<EdgeRef>& ring = solid.faces[static_cast<std::size_t>(child.face)].ring;
      inTree[static_cast<std::size_t>(child.face)] = true;
      tree.push_back(FaceTreeEntry{child.face, static_cast<int>(j), child.parentEdge,
                                   firstSharedPosition(ring, parent, holders)});
    }
  }
  return tree;
}

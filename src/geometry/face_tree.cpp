/*
 * Searches a solid's faces breadth first, starting from face 0, using a table built beforehand of
 * the faces at each edge. The result vector is also the queue: j reads parents from the front
 * while children are appended behind. A face is marked in inTree as soon as it is appended, so it
 * enters once and hangs on the earliest parent that reaches it.
 */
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

// The position in ring of its first edge that also stands in other.
int firstSharedPosition(const std::vector<EdgeRef>& ring, const std::vector<EdgeRef>& other) {
  for (std::size_t k = 0; k < ring.size(); ++k) {
    if (std::find(other.begin(), other.end(), ring[k]) != other.end()) return static_cast<int>(k);
  }
  return -1;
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
    // This refers into the solid, not into tree, so it stays valid when push_back moves the tree's
    // entries.
    const std::vector<EdgeRef>& parentRing =
        solid.faces[static_cast<std::size_t>(tree[j].face)].ring;
    std::vector<int> children;
    for (const EdgeRef ref : parentRing) {
      if (ref < 0 || static_cast<std::size_t>(ref) >= holders.size()) continue;
      for (const int f : holders[static_cast<std::size_t>(ref)]) {
        if (!inTree[static_cast<std::size_t>(f)]) children.push_back(f);
      }
    }
    // A face sharing two edges with the parent was collected twice: 4, 2, 4 becomes 2, 4.
    std::sort(children.begin(), children.end());
    children.erase(std::unique(children.begin(), children.end()), children.end());
    for (const int f : children) {
      const std::vector<EdgeRef>& ring = solid.faces[static_cast<std::size_t>(f)].ring;
      inTree[static_cast<std::size_t>(f)] = true;
      // Neither position can be -1 here, as f was found through an edge of parentRing. Rings 5, 6,
      // 7 and 9, 7 give 2 and 1.
      tree.push_back(FaceTreeEntry{f, static_cast<int>(j), firstSharedPosition(parentRing, ring),
                                   firstSharedPosition(ring, parentRing)});
    }
  }
  return tree;
}

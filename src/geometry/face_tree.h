// The order in which a solid's net is unfolded: a breadth-first tree of its faces,
// each child joined to its parent by an edge both share.
#pragma once

#include <vector>

#include "model/solid.h"

// One face of the tree. Positions are 0-based places in the rings; the root has no parent
// and -1 in all three links.
struct FaceTreeEntry {
  int face = 0;         // index of the face in the solid's face list
  int parent = -1;      // index of the parent entry
  int parentEdge = -1;  // where the shared edge stands in the parent's ring
  int childEdge = -1;   // where it stands in this face's ring
};

// Entry 0 is the solid's first face. Breadth first, parent by parent, every face not yet
// in the tree that shares an edge with the parent follows, in face-list order, joined by
// the first ring edge the two share. A face that shares no edge with the faces reached
// (none in a closed solid) is left out.
std::vector<FaceTreeEntry> buildFaceTree(const Solid& solid);

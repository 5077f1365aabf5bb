// A face's corners in cyclic order, walked along its ring, whatever order the ring lists
// its edges in.
#pragma once

#include <vector>

#include "model/solid.h"
#include "model/vec3.h"

// corners[k] and corners[k + 1] (the last and the first) are the ends of edges[k].
struct FaceCycle {
  std::vector<int> corners;
  std::vector<EdgeRef> edges;
};

// Walks the ring along its first edge and on, the way a cyclic ring runs (from the end of
// the first edge that the second does not touch). False when the ring has fewer than
// three edges or is not one closed path through all of them.
bool faceCycle(const Solid& solid, const Face& face, FaceCycle& cycle);

// Newell's normal of a closed polygon: twice its area times its unit normal, pointing the
// way the corners turn counter-clockwise.
Vec3 newellNormal(const std::vector<Vertex>& corners);

// Where a cutting plane meets a solid, as the split needs it: the crossings the section was
// made from (plane_crossings.h) and, for each vertex and each crossed edge, the corner of the
// section there. A corner that is a vertex is that vertex in the part that keeps the vertex
// and a point of its own in the other part.
#pragma once

#include <vector>

#include "geometry/plane_crossings.h"
#include "model/solid.h"

struct SplitPlan {
  PlaneCrossings crossings;
  std::vector<int> vertexOfCorner;  // per corner of the section: the vertex it is, or -1
  std::vector<int> cornerOfVertex;  // per vertex: the corner that is it, or -1
  std::vector<int> cornerOfEdge;    // per edge: the corner where the plane meets it, or -1
};

// The plan of the section computed on the solid with tolerance. False when the section is
// not the one the crossings give: a corner where the plane meets no edge, two corners for
// one point, or a crossed edge without a corner.
bool planSplit(const Solid& solid, const Solid& section, double tolerance, SplitPlan& plan);

// Whether some vertex that is no corner lies on each side: otherwise the plane holds a
// face (within the section's snapping) and divides nothing.
bool dividesSolid(const SplitPlan& plan);

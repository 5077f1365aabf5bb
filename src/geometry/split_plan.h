// Where a cutting plane meets a solid, as the split needs it: the side of each vertex,
// which vertices the section's corners are, and the corner at which the plane crosses
// each edge. A corner is a point of its own; it is the vertex it coincides with only in
// the part that keeps that vertex.
#pragma once

#include <vector>

#include "model/solid.h"

struct SplitPlan {
  std::vector<bool> positive;       // per vertex: a*x + b*y + c*z > d
  std::vector<int> vertexOfCorner;  // per corner of the section: the vertex it is, or -1
  std::vector<int> cornerAt;        // per vertex: the corner that is it, or -1
  std::vector<int> foundCorner;     // per edge: the corner the section found on it, or -1
  std::vector<int> nearCorner;      // per crossed edge: a corner at the crossing point, or -1
};

// The plan of the section computed on the solid with tolerance: a corner that is a copy
// of a vertex, or lies within 0.2 * tolerance of one, is that vertex.
SplitPlan planSplit(const Solid& solid, const Solid& section, double tolerance);

// Whether the edge's ends lie on different sides.
bool crossesPlane(const SplitPlan& plan, const Edge& edge);

// The corner where the plane crosses the edge, for the part that keeps its end kept: the
// one the section found on the edge; else, where an end is a corner, that end (the
// dropped one first: then the edge lies in the plane and the kept part keeps it whole);
// else one at the crossing point. -1 when there is none.
int crossingCorner(const SplitPlan& plan, EdgeRef e, int kept, int dropped);

// Whether some vertex that is no corner lies on each side: otherwise the plane holds a
// face (within the section's snapping) and divides nothing.
bool dividesSolid(const SplitPlan& plan);

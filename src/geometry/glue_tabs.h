// Glue tabs on the cut edges of a net: for each pair of edges that folding joins, one
// trapezoid outside the face on one of the two edges, overlapping no face and no other tab.
#pragma once

#include <array>
#include <vector>

#include "geometry/sheet_polygons.h"

// A cut edge of the net, from a to b, on the outline of the face (a convex polygon).
struct CutEdge {
  SheetPoint a, b;
  int face = 0;
  int edge = -1;  // the edge of the net it is
};

// The two cut edges that become one edge of the solid.
using CutPair = std::array<CutEdge, 2>;

struct GlueTab {
  SheetPolygon corners;  // the base on the edge first (its two ends), then the far side
  int pair = 0;          // index of its pair
  int side = 0;          // the edge of the pair it stands on, 0 or 1
};

// One tab per pair, in the order of the pairs. Sizes are in the units of the points, tabs
// at most tabDepth deep. A tab is made shallower, steeper or narrower, or put on the other
// edge of its pair, until it overlaps nothing: the deepest of those tried is kept.
std::vector<GlueTab> placeGlueTabs(const std::vector<SheetPolygon>& faces,
                                   const std::vector<CutPair>& pairs, double tabDepth);

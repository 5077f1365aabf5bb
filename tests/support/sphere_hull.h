// Convex hulls of random points on a sphere, computed by Qhull: an independent source of
// large convex solids given by corners and edges, as a .fig file gives them.
#pragma once

#include <vector>

#include "model/solid.h"

// count points spread at random over the unit sphere; the same seed gives the same points.
std::vector<Vertex> randomSpherePoints(int count, unsigned seed);

// The hull's corners (the points Qhull keeps, in the order given) and its edges, as the
// .fig reader leaves them (no faces yet); facets is the number of triangles of the hull.
struct Hull {
  Solid figure;
  int facets = 0;
};

Hull convexHull(const std::vector<Vertex>& points);

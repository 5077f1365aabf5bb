#include "geometry/split_plan.h"

#include <cstddef>

namespace {

bool sameCoordinates(const Vertex& p, const Vertex& q) {
  return p.x == q.x && p.y == q.y && p.z == q.z;
}

// The end of the edge that the corner is a copy of, or -1.
int vertexOfCorner(const Solid& solid, const Edge& edge, const Vertex& corner) {
  for (const int end : {edge.v1, edge.v2}) {
    if (sameCoordinates(solid.vertices[static_cast<std::size_t>(end)], corner)) return end;
  }
  return -1;
}

// Notes corner j, found on edge e, as the one at a vertex or between the edge's ends; false
// when the plane meets the edge at no such point or that point already has a corner.
bool placeCorner(const Solid& solid, const Solid& section, std::size_t j, SplitPlan& plan) {
  const EdgeRef e = section.faces.front().ring[j];
  const int v =
      vertexOfCorner(solid, solid.edges[static_cast<std::size_t>(e)], section.vertices[j]);
  if (v < 0 && plan.crossings.meetsAt[static_cast<std::size_t>(e)] != betweenEnds) return false;
  int& slot = v >= 0 ? plan.cornerOfVertex[static_cast<std::size_t>(v)]
                     : plan.cornerOfEdge[static_cast<std::size_t>(e)];
  if (slot >= 0) return false;
  slot = static_cast<int>(j);
  plan.vertexOfCorner.push_back(v);
  return true;
}

}  // namespace

bool planSplit(const Solid& solid, const Solid& section, double tolerance, SplitPlan& plan) {
  plan.crossings = crossPlane(section.faces.front(), solid, tolerance);
  plan.cornerOfVertex.assign(solid.vertices.size(), -1);
  plan.cornerOfEdge.assign(solid.edges.size(), -1);
  for (std::size_t j = 0; j < section.vertices.size(); ++j) {
    if (!placeCorner(solid, section, j, plan)) return false;
  }
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const int at = plan.crossings.meetsAt[e];
    if (at >= 0) plan.cornerOfEdge[e] = plan.cornerOfVertex[static_cast<std::size_t>(at)];
    if (at != notCrossed && plan.cornerOfEdge[e] < 0) return false;
  }
  return true;
}

bool dividesSolid(const SplitPlan& plan) {
  bool above = false, below = false;
  for (std::size_t v = 0; v < plan.crossings.above.size(); ++v) {
    if (plan.cornerOfVertex[v] < 0) (plan.crossings.above[v] ? above : below) = true;
  }
  return above && below;
}

#include "geometry/plane_crossings.h"

#include <cmath>
#include <cstddef>

namespace {

// How far along the edge, from v1 to v2, its line crosses the plane; not a number when the
// ends' heights cannot be subtracted.
double crossingFraction(const PlaneCrossings& crossings, const Edge& edge) {
  const double r1 = crossings.rise[static_cast<std::size_t>(edge.v1)];
  const double r2 = crossings.rise[static_cast<std::size_t>(edge.v2)];
  return r1 / (r1 - r2);
}

// The point that fraction of the way along the edge, written so that coordinates too large
// to subtract give a number.
Vertex pointAlong(const Solid& solid, const Edge& edge, double m) {
  const Vertex& a = solid.vertices[static_cast<std::size_t>(edge.v1)];
  const Vertex& b = solid.vertices[static_cast<std::size_t>(edge.v2)];
  Vertex point;
  point.x = (1 - m) * a.x + m * b.x;
  point.y = (1 - m) * a.y + m * b.y;
  point.z = (1 - m) * a.z + m * b.z;
  return point;
}

}  // namespace

PlaneCrossings crossPlane(const Face& plane, const Solid& solid, double tolerance) {
  PlaneCrossings crossings;
  std::vector<bool> near;
  for (const Vertex& v : solid.vertices) {
    const double rise = plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d;
    crossings.rise.push_back(rise);
    crossings.above.push_back(rise > 0);
    near.push_back(std::abs(rise) < 0.2 * tolerance);
  }
  crossings.onPlane.assign(solid.vertices.size(), false);
  crossings.meetsAt.assign(solid.edges.size(), notCrossed);
  std::vector<std::size_t> inPlane;  // crossed edges with both ends near the plane
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const Edge& edge = solid.edges[e];
    const auto v1 = static_cast<std::size_t>(edge.v1), v2 = static_cast<std::size_t>(edge.v2);
    if (crossings.above[v1] == crossings.above[v2]) continue;
    const double m = crossingFraction(crossings, edge);
    if (!(0 <= m && m <= 1)) continue;
    crossings.meetsAt[e] = betweenEnds;
    if (near[v1] && near[v2]) {
      inPlane.push_back(e);
    } else if (near[v1] || near[v2]) {
      crossings.meetsAt[e] = near[v1] ? edge.v1 : edge.v2;
      crossings.onPlane[near[v1] ? v1 : v2] = true;
    }
  }
  const std::vector<bool> metByOthers = crossings.onPlane;
  for (const std::size_t e : inPlane) {
    const Edge& edge = solid.edges[e];
    const bool at1 = metByOthers[static_cast<std::size_t>(edge.v1)];
    const bool at2 = metByOthers[static_cast<std::size_t>(edge.v2)];
    const bool first = at1 != at2 ? at1 : crossingFraction(crossings, edge) <= 0.5;
    crossings.meetsAt[e] = first ? edge.v1 : edge.v2;
    crossings.onPlane[static_cast<std::size_t>(crossings.meetsAt[e])] = true;
  }
  return crossings;
}

Vertex meetingPoint(const PlaneCrossings& crossings, const Solid& solid, EdgeRef e) {
  const int at = crossings.meetsAt[static_cast<std::size_t>(e)];
  const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
  if (at >= 0) return solid.vertices[static_cast<std::size_t>(at)];
  return pointAlong(solid, edge, crossingFraction(crossings, edge));
}

/*
 * Sorts a solid's vertices and edges by where the plane of a section meets them, so that the split
 * can ask which corner stands for each meeting point. planSplit fills its tables in a fixed order:
 * sides, vertex matches, corners recorded per edge, and last a geometric search for crossed edges
 * that still lack one. crossingCorner and dividesSolid read the finished plan. The section must
 * have a face, since its first one supplies the plane and the ring.
 */
#include "geometry/split_plan.h"

#include <algorithm>
#include <cstddef>

#include "geometry/plane.h"

namespace {

double signedDistance(const Face& plane, const Vertex& v) {
  return plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d;
}

bool sameCoordinates(const Vertex& p, const Vertex& q) {
  return p.x == q.x && p.y == q.y && p.z == q.z;
}

// The vertex a corner is: the one it was copied from, else one within 0.2 * tolerance.
int vertexOfCorner(const Solid& solid, const Vertex& corner, double tolerance) {
  const auto& vertices = solid.vertices;
  // Exact copies are sought among all vertices first, so that an earlier vertex merely within
  // tolerance cannot claim the corner.
  auto at = std::find_if(vertices.begin(), vertices.end(),
                         [&](const Vertex& v) { return sameCoordinates(v, corner); });
  if (at == vertices.end()) {
    at = std::find_if(vertices.begin(), vertices.end(),
                      [&](const Vertex& v) { return pointsEqual(v, corner, tolerance); });
  }
  return at == vertices.end() ? -1 : static_cast<int>(at - vertices.begin());
}

// A corner equal to the point where the plane crosses the edge, or -1. The section keeps
// one corner for edges that meet the plane at one point.
int cornerAtCrossing(const Solid& solid, const Solid& section, const Edge& edge, double tolerance) {
  const Face& plane = section.faces.front();
  const Vertex& a = solid.vertices[static_cast<std::size_t>(edge.v1)];
  const Vertex& b = solid.vertices[static_cast<std::size_t>(edge.v2)];
  const double sa = signedDistance(plane, a), sb = signedDistance(plane, b);
  // planSplit calls this only for crossed edges, where one distance is above zero and the other is
  // not, so the divisor is not zero. With sa = 3 and sb = -1, t is 0.75, three quarters of the way
  // from v1 to v2.
  const double t = sa / (sa - sb);
  Vertex crossing;
  crossing.x = a.x + t * (b.x - a.x);
  crossing.y = a.y + t * (b.y - a.y);
  crossing.z = a.z + t * (b.z - a.z);
  const auto& corners = section.vertices;
  const auto at = std::find_if(corners.begin(), corners.end(), [&](const Vertex& c) {
    return pointsEqual(c, crossing, tolerance);
  });
  return at == corners.end() ? -1 : static_cast<int>(at - corners.begin());
}

}  // namespace

SplitPlan planSplit(const Solid& solid, const Solid& section, double tolerance) {
  SplitPlan plan;
  const Face& plane = section.faces.front();
  // A vertex exactly on the plane has distance 0 and counts as not positive.
  for (const Vertex& v : solid.vertices) plan.positive.push_back(signedDistance(plane, v) > 0);
  plan.cornerAt.assign(solid.vertices.size(), -1);
  for (std::size_t j = 0; j < section.vertices.size(); ++j) {
    const int v = vertexOfCorner(solid, section.vertices[j], tolerance);
    plan.vertexOfCorner.push_back(v);
    // Several corners may match one vertex; the vertex keeps the lowest-numbered of them.
    if (v >= 0 && plan.cornerAt[static_cast<std::size_t>(v)] < 0) {
      plan.cornerAt[static_cast<std::size_t>(v)] = static_cast<int>(j);
    }
  }
  plan.foundCorner.assign(solid.edges.size(), -1);
  const std::vector<EdgeRef>& ring = plane.ring;
  // Entry j of the ring is the edge on which corner j was found. Going backwards lets the lowest j
  // win when an edge occurs twice.
  for (std::size_t j = ring.size(); j-- > 0;) {
    plan.foundCorner[static_cast<std::size_t>(ring[j])] = static_cast<int>(j);
  }
  plan.nearCorner.assign(solid.edges.size(), -1);
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    if (crossesPlane(plan, solid.edges[e]) && plan.foundCorner[e] < 0) {
      plan.nearCorner[e] = cornerAtCrossing(solid, section, solid.edges[e], tolerance);
    }
  }
  return plan;
}

bool crossesPlane(const SplitPlan& plan, const Edge& edge) {
  return plan.positive[static_cast<std::size_t>(edge.v1)] !=
         plan.positive[static_cast<std::size_t>(edge.v2)];
}

int crossingCorner(const SplitPlan& plan, EdgeRef e, int kept, int dropped) {
  const auto edge = static_cast<std::size_t>(e);
  if (plan.foundCorner[edge] >= 0) return plan.foundCorner[edge];
  if (plan.cornerAt[static_cast<std::size_t>(dropped)] >= 0) {
    return plan.cornerAt[static_cast<std::size_t>(dropped)];
  }
  if (plan.cornerAt[static_cast<std::size_t>(kept)] >= 0) {
    return plan.cornerAt[static_cast<std::size_t>(kept)];
  }
  return plan.nearCorner[edge];
}

bool dividesSolid(const SplitPlan& plan) {
  bool positive = false, negative = false;
  // For a cube whose top face lies in the plane, the top four vertices are corners and the bottom
  // four all lie on one side, so the result is false.
  for (std::size_t v = 0; v < plan.positive.size(); ++v) {
    if (plan.cornerAt[v] < 0) (plan.positive[v] ? positive : negative) = true;
  }
  return positive && negative;
}

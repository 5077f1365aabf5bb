#include "geometry/split.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/face_cycle.h"
#include "geometry/part_check.h"
#include "geometry/plane.h"
#include "geometry/section.h"

namespace {

enum class Place { negative, on, positive };

// What both parts need to know of the solid: where each vertex lies, which corner of the
// section each on-plane vertex is, and which corner lies on each edge the plane crosses.
struct SplitPlan {
  std::vector<Place> place;         // per vertex
  std::vector<int> vertexOfCorner;  // per section corner: the vertex it is, or -1
  std::vector<int> cornerOfEdge;    // per edge crossed by the plane: the corner on it, or -1
};

double signedDistance(const Face& plane, const Vertex& v) {
  return plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d;
}

bool sameCoordinates(const Vertex& p, const Vertex& q) {
  return p.x == q.x && p.y == q.y && p.z == q.z;
}

// The vertex a corner is: the one it was copied from, else one within 0.2 * tolerance.
int vertexOfCorner(const Solid& solid, const Vertex& corner, double tolerance) {
  const auto& vertices = solid.vertices;
  auto at =
      std::ranges::find_if(vertices, [&](const Vertex& v) { return sameCoordinates(v, corner); });
  if (at == vertices.end()) {
    at = std::ranges::find_if(vertices,
                              [&](const Vertex& v) { return pointsEqual(v, corner, tolerance); });
  }
  return at == vertices.end() ? -1 : static_cast<int>(at - vertices.begin());
}

bool crosses(Place p, Place q) {
  return (p == Place::negative && q == Place::positive) ||
         (p == Place::positive && q == Place::negative);
}

// The corner on an edge the plane crosses: the one the section found on that edge, else
// one equal to the crossing point (the section keeps one corner for two edges that meet
// the plane at the same point).
int cornerOnEdge(const Solid& solid, const Solid& section, EdgeRef e, const SplitPlan& plan,
                 double tolerance) {
  const std::vector<EdgeRef>& ring = section.faces.front().ring;
  for (std::size_t j = 0; j < ring.size(); ++j) {
    if (ring[j] == e && plan.vertexOfCorner[j] < 0) return static_cast<int>(j);
  }
  const Face& plane = section.faces.front();
  const Vertex& a =
      solid.vertices[static_cast<std::size_t>(solid.edges[static_cast<std::size_t>(e)].v1)];
  const Vertex& b =
      solid.vertices[static_cast<std::size_t>(solid.edges[static_cast<std::size_t>(e)].v2)];
  const double sa = signedDistance(plane, a), sb = signedDistance(plane, b);
  const double t = sa / (sa - sb);
  Vertex crossing;
  crossing.x = a.x + t * (b.x - a.x);
  crossing.y = a.y + t * (b.y - a.y);
  crossing.z = a.z + t * (b.z - a.z);
  const auto& corners = section.vertices;
  const auto at = std::ranges::find_if(
      corners, [&](const Vertex& c) { return pointsEqual(c, crossing, tolerance); });
  return at == corners.end() ? -1 : static_cast<int>(at - corners.begin());
}

SplitPlan planSplit(const Solid& solid, const Solid& section, double tolerance) {
  SplitPlan plan;
  const Face& plane = section.faces.front();
  plan.place.assign(solid.vertices.size(), Place::negative);
  for (const Vertex& corner : section.vertices) {
    const int v = vertexOfCorner(solid, corner, tolerance);
    plan.vertexOfCorner.push_back(v);
    if (v >= 0) plan.place[static_cast<std::size_t>(v)] = Place::on;
  }
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    if (plan.place[v] != Place::on && signedDistance(plane, solid.vertices[v]) > 0) {
      plan.place[v] = Place::positive;
    }
  }
  plan.cornerOfEdge.assign(solid.edges.size(), -1);
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const Edge& edge = solid.edges[e];
    if (crosses(plan.place[static_cast<std::size_t>(edge.v1)],
                plan.place[static_cast<std::size_t>(edge.v2)])) {
      plan.cornerOfEdge[e] = cornerOnEdge(solid, section, static_cast<EdgeRef>(e), plan, tolerance);
    }
  }
  return plan;
}

// The ring of the section a split can rely on: one entry per corner, each an edge of the
// solid, and at least three corners.
bool sectionFits(const Solid& solid, const Solid& section) {
  if (section.faces.empty() || section.vertices.size() < 3) return false;
  const std::vector<EdgeRef>& ring = section.faces.front().ring;
  return ring.size() == section.vertices.size() && std::ranges::all_of(ring, [&](EdgeRef e) {
           return e >= 0 && static_cast<std::size_t>(e) < solid.edges.size();
         });
}

// A part under construction: the records so far, and per part vertex the edges at it.
class PartBuilder {
 public:
  explicit PartBuilder(Solid& part) : part_(part) {}

  int addVertex(const Vertex& v) {
    part_.vertices.push_back(v);
    edgesAt_.emplace_back();
    return static_cast<int>(part_.vertices.size()) - 1;
  }

  // The edge between two part vertices, appended (marked as given) when there is none.
  EdgeRef edgeBetween(int p, int q, std::int16_t kind, std::int16_t marked) {
    for (const EdgeRef e : edgesAt_[static_cast<std::size_t>(p)]) {
      const Edge& edge = part_.edges[static_cast<std::size_t>(e)];
      if (edge.v1 == q || edge.v2 == q) return e;
    }
    const auto e = static_cast<EdgeRef>(part_.edges.size());
    part_.edges.push_back(Edge{p, q, kind, marked});
    edgesAt_[static_cast<std::size_t>(p)].push_back(e);
    edgesAt_[static_cast<std::size_t>(q)].push_back(e);
    return e;
  }

  // Appends the face of the plane through the polygon of part vertices, its ring
  // counter-clockwise about the plane's normal. Repeated corners are dropped; a polygon
  // of fewer than three corners gives no face.
  void addFace(const Face& plane, std::vector<int> polygon) {
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    while (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    if (polygon.size() < 3) return;
    if (!turnsAbout(plane, polygon)) std::ranges::reverse(polygon);
    Face face{plane.a, plane.b, plane.c, plane.d, {}};
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      face.ring.push_back(edgeBetween(polygon[k], polygon[(k + 1) % polygon.size()], 1, 0));
    }
    part_.faces.push_back(std::move(face));
  }

 private:
  bool turnsAbout(const Face& plane, const std::vector<int>& polygon) const {
    std::vector<Vertex> corners;
    for (const int v : polygon) corners.push_back(part_.vertices[static_cast<std::size_t>(v)]);
    const Vec3 n = newellNormal(corners);
    return n.x * plane.a + n.y * plane.b + n.z * plane.c > 0;
  }

  Solid& part_;
  std::vector<std::vector<EdgeRef>> edgesAt_;
};

// The part's vertices: the solid's on the kept side and on the plane, in list order, then
// the corners that are no vertex of the solid, in corner order. Fills the part vertex of
// each solid vertex (-1 when dropped) and of each corner.
void addPartVertices(const Solid& solid, const Solid& section, const SplitPlan& plan, Place kept,
                     PartBuilder& builder, std::vector<int>& ofVertex, std::vector<int>& ofCorner) {
  ofVertex.assign(solid.vertices.size(), -1);
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    if (plan.place[v] == Place::on || plan.place[v] == kept)
      ofVertex[v] = builder.addVertex(solid.vertices[v]);
  }
  ofCorner.clear();
  for (std::size_t j = 0; j < section.vertices.size(); ++j) {
    const int v = plan.vertexOfCorner[j];
    ofCorner.push_back(v >= 0 ? ofVertex[static_cast<std::size_t>(v)]
                              : builder.addVertex(section.vertices[j]));
  }
}

// The solid's edges that stay, in list order: whole, or shortened to the corner where the
// plane crosses them (then no longer an edge as read from the file).
void addPartEdges(const Solid& solid, const SplitPlan& plan, const std::vector<int>& ofVertex,
                  const std::vector<int>& ofCorner, PartBuilder& builder) {
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const Edge& edge = solid.edges[e];
    const int p = ofVertex[static_cast<std::size_t>(edge.v1)];
    const int q = ofVertex[static_cast<std::size_t>(edge.v2)];
    if (p >= 0 && q >= 0) {
      if (p != q) builder.edgeBetween(p, q, 0, edge.marked);
    } else if ((p >= 0 || q >= 0) && plan.cornerOfEdge[e] >= 0) {
      builder.edgeBetween(p >= 0 ? p : q, ofCorner[static_cast<std::size_t>(plan.cornerOfEdge[e])],
                          0, 0);
    }
  }
}

// The face's polygon cut down to the kept side: its kept corners, and where its boundary
// crosses the plane, the corner there. Empty when the ring does not close or a crossing
// has no corner.
bool clipFace(const FaceCycle& cycle, const SplitPlan& plan, const std::vector<int>& ofVertex,
              const std::vector<int>& ofCorner, std::vector<int>& polygon) {
  polygon.clear();
  for (std::size_t k = 0; k < cycle.corners.size(); ++k) {
    const auto u = static_cast<std::size_t>(cycle.corners[k]);
    const auto w = static_cast<std::size_t>(cycle.corners[(k + 1) % cycle.corners.size()]);
    if (ofVertex[u] >= 0) polygon.push_back(ofVertex[u]);
    if (crosses(plan.place[u], plan.place[w])) {
      const int corner = plan.cornerOfEdge[static_cast<std::size_t>(cycle.edges[k])];
      if (corner < 0) return false;
      polygon.push_back(ofCorner[static_cast<std::size_t>(corner)]);
    }
  }
  return true;
}

// The part on one side (0 keeps a*x + b*y + c*z <= d, 1 keeps >= d), closed by the
// section polygon with its normal pointing out of the part. False when a face of the solid
// does not close or a crossed edge has no corner.
bool buildPart(const Solid& solid, const Solid& section, const SplitPlan& plan, int side,
               Solid& part) {
  const Place kept = side == 0 ? Place::negative : Place::positive;
  PartBuilder builder(part);
  std::vector<int> ofVertex, ofCorner, polygon;
  addPartVertices(solid, section, plan, kept, builder, ofVertex, ofCorner);
  addPartEdges(solid, plan, ofVertex, ofCorner, builder);
  FaceCycle cycle;
  for (const Face& face : solid.faces) {
    if (!faceCycle(solid, face, cycle) || !clipFace(cycle, plan, ofVertex, ofCorner, polygon)) {
      return false;
    }
    builder.addFace(face, polygon);
  }
  Face cutFace = section.faces.front();
  if (side == 1) cutFace = Face{-cutFace.a, -cutFace.b, -cutFace.c, -cutFace.d, {}};
  builder.addFace(cutFace, ofCorner);
  return true;
}

// Whether some vertex lies strictly on each side of the plane.
bool dividesSolid(const SplitPlan& plan) {
  return std::ranges::count(plan.place, Place::negative) > 0 &&
         std::ranges::count(plan.place, Place::positive) > 0;
}

}  // namespace

SplitParts splitSolid(const Solid& solid, const Solid& section, double tolerance) {
  SplitParts parts;
  if (!sectionFits(solid, section)) return parts;
  const Face& plane = section.faces.front();
  const double half = 0.5 * tolerance;
  const SplitPlan plan = planSplit(solid, section, tolerance);
  if (planeOfFace(plane, solid, half) != nullptr || !dividesSolid(plan)) {
    parts.result = split::inFace;
    return parts;
  }
  const int behindSide = plane.c > 0 ? 0 : 1;
  const bool built = buildPart(solid, section, plan, behindSide, parts.behind) &&
                     buildPart(solid, section, plan, 1 - behindSide, parts.front);
  parts.result = built && checkPart(parts.behind, half) && checkPart(parts.front, half)
                     ? split::done
                     : split::failed;
  return parts;
}

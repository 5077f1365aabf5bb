#include "geometry/split.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "geometry/face_cycle.h"
#include "geometry/part_check.h"
#include "geometry/section.h"
#include "geometry/split_plan.h"

namespace {

// The ring of the section a split can rely on: one entry per corner, each an edge of the
// solid, and at least three corners.
bool sectionFits(const Solid& solid, const Solid& section) {
  if (section.faces.empty() || section.vertices.size() < 3) return false;
  const std::vector<EdgeRef>& ring = section.faces.front().ring;
  return ring.size() == section.vertices.size() &&
         std::all_of(ring.begin(), ring.end(), [&](EdgeRef e) {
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

  // The edge between two part vertices, appended (marked as given, not yet classified) when
  // there is none.
  EdgeRef edgeBetween(int p, int q, std::int16_t marked) {
    for (const EdgeRef e : edgesAt_[static_cast<std::size_t>(p)]) {
      const Edge& edge = part_.edges[static_cast<std::size_t>(e)];
      if (edge.v1 == q || edge.v2 == q) return e;
    }
    const auto e = static_cast<EdgeRef>(part_.edges.size());
    part_.edges.push_back(Edge{p, q, EdgeKind::unclassified, marked});
    uses_.push_back(0);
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
    if (!turnsAbout(plane, polygon)) std::reverse(polygon.begin(), polygon.end());
    Face face = planeOnly(plane);
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      const EdgeRef e = edgeBetween(polygon[k], polygon[(k + 1) % polygon.size()], 0);
      face.ring.push_back(e);
      ++uses_[static_cast<std::size_t>(e)];
    }
    part_.faces.push_back(std::move(face));
  }

  // Starts the last face's ring, in its turning, with an edge at the vertex drawn from it.
  void startLastFaceAt(int vertex) {
    std::vector<EdgeRef>& ring = part_.faces.back().ring;
    const auto at = std::find_if(ring.begin(), ring.end(), [&](EdgeRef e) {
      const Edge& edge = part_.edges[static_cast<std::size_t>(e)];
      return edge.v1 == vertex || edge.v2 == vertex;
    });
    if (at == ring.end()) return;
    std::rotate(ring.begin(), at, ring.end());
    Edge& first = part_.edges[static_cast<std::size_t>(ring.front())];
    if (first.v1 != vertex) std::swap(first.v1, first.v2);
  }

  // Drops the edges no face has, and then the vertices no edge has: where the snapping left
  // the faces at an edge or a vertex no room on this side, it lies inside the new face or
  // belongs to the other part alone.
  void dropUnused() {
    if (std::find(uses_.begin(), uses_.end(), 0) == uses_.end()) return;
    std::vector<EdgeRef> edgeTo(part_.edges.size(), -1);
    std::vector<Edge> edges;
    std::vector<int> vertexTo(part_.vertices.size(), -1);
    for (std::size_t e = 0; e < part_.edges.size(); ++e) {
      if (uses_[e] == 0) continue;
      edgeTo[e] = static_cast<EdgeRef>(edges.size());
      edges.push_back(part_.edges[e]);
      vertexTo[static_cast<std::size_t>(part_.edges[e].v1)] = 0;
      vertexTo[static_cast<std::size_t>(part_.edges[e].v2)] = 0;
    }
    std::vector<Vertex> vertices;
    for (std::size_t v = 0; v < part_.vertices.size(); ++v) {
      if (vertexTo[v] < 0) continue;
      vertexTo[v] = static_cast<int>(vertices.size());
      vertices.push_back(part_.vertices[v]);
    }
    for (Edge& edge : edges) {
      edge.v1 = vertexTo[static_cast<std::size_t>(edge.v1)];
      edge.v2 = vertexTo[static_cast<std::size_t>(edge.v2)];
    }
    part_.vertices = std::move(vertices);
    part_.edges = std::move(edges);
    for (Face& face : part_.faces) {
      for (EdgeRef& e : face.ring) e = edgeTo[static_cast<std::size_t>(e)];
    }
  }

  // The edges on one face only so far, in list order.
  std::vector<EdgeRef> edgesUsedOnce() const {
    std::vector<EdgeRef> edges;
    for (std::size_t e = 0; e < uses_.size(); ++e) {
      if (uses_[e] == 1) edges.push_back(static_cast<EdgeRef>(e));
    }
    return edges;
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
  std::vector<int> uses_;  // per edge: the faces so far that have it
};

// What one part makes of the solid: its vertex for each kept vertex (-1 when dropped) and
// for each corner, and the corner at which each crossed edge ends.
struct PartMap {
  std::vector<int> ofVertex;
  std::vector<int> ofCorner;
  std::vector<int> cutAt;  // per edge crossed by the plane: the corner, or -1
};

// The part's vertices: the solid's on the kept side, in list order, then the corners that
// are none of these, in corner order.
PartMap mapPart(const Solid& solid, const Solid& section, const SplitPlan& plan, bool keepsAbove,
                PartBuilder& builder) {
  PartMap map;
  map.ofVertex.assign(solid.vertices.size(), -1);
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    if (plan.crossings.above[v] == keepsAbove) {
      map.ofVertex[v] = builder.addVertex(solid.vertices[v]);
    }
  }
  for (std::size_t j = 0; j < section.vertices.size(); ++j) {
    const int v = plan.vertexOfCorner[j];
    const int kept = v >= 0 ? map.ofVertex[static_cast<std::size_t>(v)] : -1;
    map.ofCorner.push_back(kept >= 0 ? kept : builder.addVertex(section.vertices[j]));
  }
  map.cutAt.assign(solid.edges.size(), -1);
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const int j = plan.cornerOfEdge[e];
    if (j >= 0) map.cutAt[e] = map.ofCorner[static_cast<std::size_t>(j)];
  }
  return map;
}

// The solid's edges that stay, in list order: whole, or shortened to the corner where the
// plane meets them (then no longer edges as read from the file).
void addPartEdges(const Solid& solid, const PartMap& map, PartBuilder& builder) {
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    const Edge& edge = solid.edges[e];
    const int p = map.ofVertex[static_cast<std::size_t>(edge.v1)];
    const int q = map.ofVertex[static_cast<std::size_t>(edge.v2)];
    if (p >= 0 && q >= 0) {
      builder.edgeBetween(p, q, edge.marked);
    } else if ((p >= 0 || q >= 0) && map.cutAt[e] >= 0 && map.cutAt[e] != std::max(p, q)) {
      builder.edgeBetween(std::max(p, q), map.cutAt[e], 0);
    }
  }
}

// The face's polygon cut down to the kept side: its kept corners, and where its boundary
// crosses the plane, the corner there. False when a crossing has no corner.
bool clipFace(const FaceCycle& cycle, const PartMap& map, std::vector<int>& polygon) {
  polygon.clear();
  for (std::size_t k = 0; k < cycle.corners.size(); ++k) {
    const int kept = map.ofVertex[static_cast<std::size_t>(cycle.corners[k])];
    if (kept >= 0) polygon.push_back(kept);
    const int next =
        map.ofVertex[static_cast<std::size_t>(cycle.corners[(k + 1) % cycle.corners.size()])];
    if ((kept >= 0) == (next >= 0)) continue;
    const int corner = map.cutAt[static_cast<std::size_t>(cycle.edges[k])];
    if (corner < 0) return false;
    polygon.push_back(corner);
  }
  return true;
}

// The corner nearest the plane, the first of several: one where the plane crosses an edge
// between its ends, if any. The new face's ring starts at it in both parts. A face is
// measured by a fan of triangles from the first end of its first edge, and centring takes
// its plane through that end: so both parts measure their common new face alike, and the
// kept part keeps its volume when centred, even where corners that are vertices bend it.
std::size_t cornerNearestThePlane(const Solid& section) {
  const Face& plane = section.faces.front();
  std::size_t nearest = 0;
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t j = 0; j < section.vertices.size(); ++j) {
    const Vertex& c = section.vertices[j];
    const double off = std::abs(plane.a * c.x + plane.b * c.y + plane.c * c.z - plane.d);
    if (off < least) {
      least = off;
      nearest = j;
    }
  }
  return nearest;
}

// The part on one side (keepsAbove: a*x + b*y + c*z > d), closed by a new face in the
// cutting plane, its normal pointing out of the part, over the hole the cut faces leave.
// False when a face of the solid does not close, a crossed edge has no corner, or the hole
// is not one polygon.
bool buildPart(const Solid& solid, const Solid& section, const SplitPlan& plan, bool keepsAbove,
               Solid& part) {
  PartBuilder builder(part);
  const PartMap map = mapPart(solid, section, plan, keepsAbove, builder);
  addPartEdges(solid, map, builder);
  FaceCycle cycle;
  std::vector<int> polygon;
  for (const Face& face : solid.faces) {
    if (!faceCycle(solid, face, cycle) || !clipFace(cycle, map, polygon)) return false;
    builder.addFace(face, polygon);
  }
  const Face hole{0, 0, 0, 0, builder.edgesUsedOnce()};
  if (!faceCycle(part, hole, cycle)) return false;
  Face cutFace = section.faces.front();
  if (keepsAbove) cutFace = Face{-cutFace.a, -cutFace.b, -cutFace.c, -cutFace.d, {}};
  builder.addFace(cutFace, cycle.corners);
  builder.startLastFaceAt(map.ofCorner[cornerNearestThePlane(section)]);
  builder.dropUnused();
  return true;
}

}  // namespace

SplitParts splitSolid(const Solid& solid, const Solid& section, double tolerance) {
  SplitParts parts;
  if (!sectionFits(solid, section)) return parts;
  const Face& plane = section.faces.front();
  const bool inFace = planeOfFace(plane, solid, 0.5 * tolerance) != nullptr;
  SplitPlan plan;
  if (!inFace && !planSplit(solid, section, tolerance, plan)) return parts;
  if (inFace || !dividesSolid(plan)) {
    parts.result = SplitResult::inFace;
    return parts;
  }
  const bool behindAbove = plane.c <= 0;
  const bool built = buildPart(solid, section, plan, behindAbove, parts.behind) &&
                     buildPart(solid, section, plan, !behindAbove, parts.front);
  parts.result = built && checkPart(parts.behind) && checkPart(parts.front) ? SplitResult::done
                                                                            : SplitResult::failed;
  return parts;
}

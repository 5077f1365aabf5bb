#include "geometry/section.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/corner_order.h"
#include "geometry/plane.h"
#include "geometry/plane_crossings.h"

const Face* planeOfFace(const Face& plane, const Solid& solid, double tolerance) {
  const double t = 0.1 * tolerance;
  for (const Face& face : solid.faces) {
    if (std::abs(face.a - plane.a) < t && std::abs(face.b - plane.b) < t &&
        std::abs(face.c - plane.c) < t && std::abs(face.d - plane.d) < t) {
      return &face;
    }
  }
  return nullptr;
}

namespace {

// Appends a corner and the edge that found it, unless an equal corner is already there:
// the first edge that reaches a corner of the solid keeps it.
void addCorner(Solid& section, const Vertex& corner, EdgeRef edge, double tolerance) {
  for (const Vertex& known : section.vertices) {
    if (pointsEqual(known, corner, tolerance)) return;
  }
  section.vertices.push_back(corner);
  section.faces.front().ring.push_back(edge);
}

// One corner for each point where the plane meets the solid's edges (plane_crossings.h), in
// the order of the edges that find them: a crossing by its edge, a vertex on the plane by the
// first of its edges that does not lie in the plane (both ends on it), or by its first edge
// when all of them do.
void collectCorners(Solid& section, const Solid& solid, double tolerance) {
  const PlaneCrossings crossings = crossPlane(section.faces.front(), solid, tolerance);
  std::vector<bool> taken(solid.vertices.size(), false);
  const auto take = [&](int v, EdgeRef e) {
    if (taken[static_cast<std::size_t>(v)]) return;
    taken[static_cast<std::size_t>(v)] = true;
    section.vertices.push_back(solid.vertices[static_cast<std::size_t>(v)]);
    section.faces.front().ring.push_back(e);
  };
  for (const bool inPlane : {false, true}) {
    for (EdgeRef e = 0; e < static_cast<EdgeRef>(solid.edges.size()); ++e) {
      const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
      const bool on1 = crossings.onPlane[static_cast<std::size_t>(edge.v1)];
      const bool on2 = crossings.onPlane[static_cast<std::size_t>(edge.v2)];
      if ((on1 && on2) != inPlane) continue;
      if (on1) take(edge.v1, e);
      if (on2) take(edge.v2, e);
      if (crossings.meetsAt[static_cast<std::size_t>(e)] == betweenEnds) {
        section.vertices.push_back(meetingPoint(crossings, solid, e));
        section.faces.front().ring.push_back(e);
      }
    }
  }
}

// The edge of the face's ring at the given corner whose other end is not yet used.
std::optional<EdgeRef> nextRingEdge(const Face& face, const Solid& solid, int corner,
                                    const std::vector<int>& used) {
  for (EdgeRef e : face.ring) {
    const Edge& edge = solid.edges[e];
    if (edge.v1 != corner && edge.v2 != corner) continue;
    const int other = edge.v1 == corner ? edge.v2 : edge.v1;
    if (std::find(used.begin(), used.end(), other) == used.end()) return e;
  }
  return std::nullopt;
}

// The section of a plane that coincides with a face: the face itself, its corners
// taken by walking the ring from the first edge.
void sectionFromFace(Solid& section, const Face& face, const Solid& solid, double tolerance) {
  section.faces.front() = planeOnly(face);
  if (face.ring.empty()) return;
  EdgeRef edge = face.ring.front();
  const int start = solid.edges[edge].v1;
  addCorner(section, solid.vertices[start], edge, tolerance);
  std::vector<int> used{start};
  int corner = solid.edges[edge].v2;
  while (corner != start) {
    addCorner(section, solid.vertices[corner], edge, tolerance);
    used.push_back(corner);
    const auto next = nextRingEdge(face, solid, corner, used);
    if (!next) break;
    edge = *next;
    const Edge& e = solid.edges[edge];
    corner = e.v1 == corner ? e.v2 : e.v1;
  }
}

}  // namespace

bool computeSection(Solid& section, const Solid& solid, double tolerance) {
  if (section.faces.empty()) return false;
  section.vertices.clear();
  section.edges.clear();
  section.faces.front().ring.clear();
  if (const Face* face = planeOfFace(section.faces.front(), solid, tolerance)) {
    sectionFromFace(section, *face, solid, tolerance);
  } else {
    collectCorners(section, solid, tolerance);
    if (section.vertices.size() >= 3) orderSectionCorners(section);
  }
  // Fewer than three corners bound no polygon (a plane touching a corner or an edge; a
  // face of a read .p file with too short a ring): no section, only the plane stays.
  if (section.vertices.size() < 3) {
    section.vertices.clear();
    section.faces.front().ring.clear();
    return false;
  }
  buildSectionSides(section);
  return true;
}

void buildSectionSides(Solid& section) {
  const int count = static_cast<int>(section.vertices.size());
  for (int i = 0; i < count; ++i) {
    Edge side;
    side.v1 = i;
    side.v2 = (i + 1) % count;
    side.kind = EdgeKind::sectionSide;
    section.edges.push_back(side);
  }
}

bool cutExists(const Solid& section) {
  return !section.faces.empty() && section.vertices.size() >= 3;
}

namespace {

// The edge of the solid that found a corner of the section (its ring entry), or -1.
EdgeRef edgeOfCorner(const Solid& section, int corner, const Solid& solid) {
  const std::vector<EdgeRef>& ring = section.faces.front().ring;
  const auto entry = static_cast<std::size_t>(corner);
  if (corner < 0 || entry >= ring.size()) return -1;
  const EdgeRef edge = ring[entry];
  return edge >= 0 && edge < static_cast<EdgeRef>(solid.edges.size()) ? edge : -1;
}

using FaceLists = std::vector<std::vector<int>>;

// The faces at every edge and at every corner of the solid, in face-list order.
struct FacesAround {
  FaceLists ofEdge, ofCorner;
};

void addFace(std::vector<int>& faces, int face) {
  if (faces.empty() || faces.back() != face) faces.push_back(face);
}

FacesAround facesAround(const Solid& solid) {
  FacesAround around{FaceLists(solid.edges.size()), FaceLists(solid.vertices.size())};
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const int face = static_cast<int>(f);
    for (const EdgeRef e : solid.faces[f].ring) {
      if (e < 0 || e >= static_cast<EdgeRef>(solid.edges.size())) continue;
      const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
      addFace(around.ofEdge[static_cast<std::size_t>(e)], face);
      addFace(around.ofCorner[static_cast<std::size_t>(edge.v1)], face);
      addFace(around.ofCorner[static_cast<std::size_t>(edge.v2)], face);
    }
  }
  return around;
}

// The faces a corner of the section lies in.
const std::vector<int>& facesOfCorner(const Solid& section, int corner, const Solid& solid,
                                      const FacesAround& around, double tolerance) {
  static const std::vector<int> none;
  const int at = solidCornerOf(section, corner, solid, tolerance);
  if (at >= 0) return around.ofCorner[static_cast<std::size_t>(at)];
  const EdgeRef edge = edgeOfCorner(section, corner, solid);
  return edge >= 0 ? around.ofEdge[static_cast<std::size_t>(edge)] : none;
}

}  // namespace

int solidCornerOf(const Solid& section, int corner, const Solid& solid, double tolerance) {
  const EdgeRef found = edgeOfCorner(section, corner, solid);
  if (found < 0) return -1;
  const Edge& edge = solid.edges[static_cast<std::size_t>(found)];
  for (const int end : {edge.v1, edge.v2}) {
    if (pointsEqual(section.vertices[static_cast<std::size_t>(corner)],
                    solid.vertices[static_cast<std::size_t>(end)], tolerance)) {
      return end;
    }
  }
  return -1;
}

std::vector<SideFaces> facesOfSides(const Solid& section, const Solid& solid, double tolerance) {
  std::vector<SideFaces> sides(section.edges.size());
  if (section.faces.empty()) return sides;
  const FacesAround around = facesAround(solid);
  for (std::size_t i = 0; i < section.edges.size(); ++i) {
    const Edge& side = section.edges[i];
    const std::vector<int>& from = facesOfCorner(section, side.v1, solid, around, tolerance);
    const std::vector<int>& to = facesOfCorner(section, side.v2, solid, around, tolerance);
    SideFaces& faces = sides[i];
    for (const int face : from) {
      if (std::find(to.begin(), to.end(), face) == to.end()) continue;
      (faces.first < 0 ? faces.first : faces.second) = face;
      if (faces.second >= 0) break;
    }
  }
  return sides;
}

/*
 * Makes the pieces of a net and joins them. makeFacePolygon copies one face and its cut trace into
 * a small solid, the picture functions measure and move such a solid in sx and sy, and addToNet
 * merges it into the net once it is placed. Each NetCorners list runs parallel to the vertices of
 * its solid, so the two must grow together. Within a polygon corners are merged by position, in
 * the net by their source.
 */
#include "geometry/net_faces.h"

#include <algorithm>
#include <cmath>

namespace {

// The index of the vertex of section equal to the copy, added when there is none.
int addCorner(Solid& section, NetCorners& corners, const Vertex& copy, NetCorner corner,
              double tolerance) {
  // The first match wins and keeps its source; only its label may rise. Solid corners are added
  // before the cut's, so a cut corner lying on a solid corner takes over that corner's source.
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    if (pointsEqual(section.vertices[i], copy, tolerance)) {
      corners[i].label = std::max(corners[i].label, corner.label);
      return static_cast<int>(i);
    }
  }
  section.vertices.push_back(copy);
  corners.push_back(corner);
  return static_cast<int>(section.vertices.size()) - 1;
}

void addSide(Solid& section, int v1, int v2, std::int16_t kind) {
  section.edges.push_back(Edge{v1, v2, kind, 0});
}

void addFaceEdges(Solid& section, NetCorners& corners, const Face& face, const NetSource& source) {
  const Solid& solid = source.solid;
  for (const EdgeRef ref : face.ring) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(ref)];
    const int ends[2] = {edge.v1, edge.v2};
    int copies[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      // With names, corner 0 gets label 1. Without them, -1 loses to any cut label in the max of
      // addCorner.
      const NetCorner corner{source.names ? ends[k] + 1 : -1, ends[k]};
      copies[k] = addCorner(section, corners, solid.vertices[static_cast<std::size_t>(ends[k])],
                            corner, source.tolerance);
    }
    addSide(section, copies[0], copies[1], 2);
  }
}

// The sides of the cut that lie in the face's plane.
void addTrace(Solid& section, NetCorners& corners, const Face& face, const NetSource& source) {
  const std::vector<Vertex>& cut = source.cutCorners;
  const int count = static_cast<int>(source.solid.vertices.size());
  // For a solid of 8 corners, cut corner 0 gets label 9 with names and 1 without. Its source is 8
  // either way, so it cannot clash with the solid's own 0 to 7.
  const int m = source.names ? count : 0;
  auto cutCorner = [&](std::size_t i) {
    const int index = static_cast<int>(i);
    return addCorner(section, corners, cut[i], NetCorner{m + index + 1, count + index},
                     source.tolerance);
  };
  for (std::size_t i = 0; i < cut.size(); ++i) {
    // The last corner is followed by the first, which closes the polygon. A side lies in the plane
    // when both its ends do.
    const std::size_t next = (i + 1) % cut.size();
    if (!pointInPlane(cut[i], face, source.tolerance) ||
        !pointInPlane(cut[next], face, source.tolerance)) {
      continue;
    }
    // Looked up in a statement of its own, so that corner i is added before the next one; the
    // order in which arguments are evaluated is not fixed.
    const int from = cutCorner(i);
    addSide(section, from, cutCorner(next), 7);
  }
}

struct Direction {
  double x, y;
};

Direction pictureDirection(const Solid& solid, const Edge& edge, double pictureShape) {
  const Vertex& from = solid.vertices[static_cast<std::size_t>(edge.v1)];
  const Vertex& to = solid.vertices[static_cast<std::size_t>(edge.v2)];
  // The division takes the picture shape out of y, so that angles are measured in equal units on
  // both axes.
  return {to.sx - from.sx, (to.sy - from.sy) / pictureShape};
}

// The vertices and edges of the net face a new face hangs on.
struct Parent {
  std::vector<int> vertices;
  std::vector<EdgeRef> edges;
};

Parent parentOf(const Solid& net, int parent) {
  Parent found;
  // Without a parent both lists stay empty, so netVertex and netEdge find no match and append.
  if (parent < 0) return found;
  found.edges = net.faces[static_cast<std::size_t>(parent)].ring;
  for (const EdgeRef e : found.edges) {
    const Edge& edge = net.edges[static_cast<std::size_t>(e)];
    // A corner shared by two ring edges is listed twice, which does no harm: the search in
    // netVertex stops at the first hit.
    found.vertices.insert(found.vertices.end(), {edge.v1, edge.v2});
  }
  return found;
}

int netVertex(Solid& net, NetCorners& netCorners, const Parent& parent, const Vertex& v,
              NetCorner corner) {
  for (const int i : parent.vertices) {
    NetCorner& shared = netCorners[static_cast<std::size_t>(i)];
    if (shared.source == corner.source) {
      shared.label = std::max(shared.label, corner.label);
      return i;
    }
  }
  // Just the picture position goes into the net; the space coordinates keep their defaults.
  Vertex placed;
  placed.sx = v.sx;
  placed.sy = v.sy;
  net.vertices.push_back(placed);
  netCorners.push_back(corner);
  return static_cast<int>(net.vertices.size()) - 1;
}

EdgeRef netEdge(Solid& net, const Parent& parent, int v1, int v2, std::int16_t kind) {
  for (const EdgeRef e : parent.edges) {
    const Edge& edge = net.edges[static_cast<std::size_t>(e)];
    // The new polygon may run along the fold the other way round, so both directions count. The
    // kind must agree too, which keeps a trace lying on a fold apart from the fold edge.
    const bool same = (edge.v1 == v1 && edge.v2 == v2) || (edge.v1 == v2 && edge.v2 == v1);
    if (same && edge.kind == kind) return e;
  }
  net.edges.push_back(Edge{v1, v2, kind, 0});
  return static_cast<EdgeRef>(net.edges.size()) - 1;
}

}  // namespace

void makeFacePolygon(Solid& section, NetCorners& corners, const Face& face,
                     const NetSource& source) {
  section = Solid{};
  corners.clear();
  section.faces.push_back(planeOnly(face));
  addFaceEdges(section, corners, face, source);
  if (!source.cutCorners.empty()) addTrace(section, corners, face, source);
}

double signedEdgeAngle(const Solid& pSolid, const Edge& p, const Solid& qSolid, const Edge& q,
                       double pictureShape) {
  // Both directions run from v1 to v2, so swapping the ends of one edge changes the angle by a
  // half turn. Directions (1, 0) and (0, 1) give atan2(1, 0), a quarter turn counter-clockwise.
  const Direction u = pictureDirection(pSolid, p, pictureShape);
  const Direction w = pictureDirection(qSolid, q, pictureShape);
  if ((u.x == 0 && u.y == 0) || (w.x == 0 && w.y == 0)) return 0;
  // From the sine and cosine together: the arc cosine alone loses half the digits near 0
  // and a half turn, where rounding can even carry the cosine past -1 or 1.
  return std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y);
}

void shiftPicture(Solid& solid, double dx, double dy) {
  for (Vertex& v : solid.vertices) {
    v.sx += dx;
    v.sy += dy;
  }
}

// Scales about the picture's origin, so a polygon away from it also moves.
void scalePicture(Solid& solid, double factor) {
  for (Vertex& v : solid.vertices) {
    v.sx *= factor;
    v.sy *= factor;
  }
}

void addToNet(Solid& net, NetCorners& netCorners, const Solid& section, const NetCorners& corners,
              int parent) {
  // A copy taken before the net grows: it stays valid when the net's vectors move, and vertices
  // added below do not become candidates for sharing.
  const Parent shared = parentOf(net, parent);
  std::vector<int> placedAt;  // the net vertex of each vertex of the polygon
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    placedAt.push_back(netVertex(net, netCorners, shared, section.vertices[i], corners[i]));
  }
  const Face& plane = section.faces.front();
  Face placed = planeOnly(plane);
  for (const Edge& edge : section.edges) {
    const int v1 = placedAt[static_cast<std::size_t>(edge.v1)];
    const int v2 = placedAt[static_cast<std::size_t>(edge.v2)];
    // One ring entry is made per polygon edge, so the places of the solid face's ring carry over
    // and the trace edges follow behind them.
    placed.ring.push_back(netEdge(net, shared, v1, v2, edge.kind == 7 ? 7 : 2));
  }
  // The new face goes to the end, so the number to pass as parent later is its place in the order
  // of adding.
  net.faces.push_back(std::move(placed));
}

bool netZoomAllowed(const Solid& net, double factor, double largest, double smallest) {
  if (net.vertices.empty()) return false;
  const auto first = net.vertices.begin();
  const auto last = net.vertices.end();
  const auto [left, right] = std::minmax_element(
      first, last, [](const Vertex& a, const Vertex& b) { return a.sx < b.sx; });
  const auto [low, high] = std::minmax_element(
      first, last, [](const Vertex& a, const Vertex& b) { return a.sy < b.sy; });
  // Enlarging is judged by the distance from the origin, about which scalePicture works: a reach
  // of 10 and factor 1.5 need largest to be at least 15. Shrinking is judged by the extent alone,
  // wherever the net lies: width 4, height 6 and factor 0.5 pass while smallest is at most 3.
  if (factor > 1) {
    const double reach =
        std::max({std::abs(left->sx), std::abs(right->sx), std::abs(low->sy), std::abs(high->sy)});
    return reach * factor <= largest;
  }
  return std::max(right->sx - left->sx, high->sy - low->sy) * factor >= smallest;
}

#include "geometry/net_faces.h"

#include <algorithm>
#include <cmath>

namespace {

// The index of the vertex of section equal to the copy, added when there is none.
int addCorner(Solid& section, NetLabels& labels, const Vertex& copy, int label, double tolerance) {
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    if (pointsEqual(section.vertices[i], copy, tolerance)) {
      labels[i] = std::max(labels[i], label);
      return static_cast<int>(i);
    }
  }
  section.vertices.push_back(copy);
  labels.push_back(label);
  return static_cast<int>(section.vertices.size()) - 1;
}

void addSide(Solid& section, int v1, int v2, std::int16_t kind) {
  section.edges.push_back(Edge{v1, v2, kind, 0});
}

void addFaceEdges(Solid& section, NetLabels& labels, const Face& face, const NetSource& source) {
  const Solid& solid = source.solid;
  for (const EdgeRef ref : face.ring) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(ref)];
    const int ends[2] = {edge.v1, edge.v2};
    int copies[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      const int label = source.names ? ends[k] + 1 : -1;
      copies[k] = addCorner(section, labels, solid.vertices[static_cast<std::size_t>(ends[k])],
                            label, source.tolerance);
    }
    addSide(section, copies[0], copies[1], 2);
  }
}

// The sides of the cut that lie in the face's plane.
void addTrace(Solid& section, NetLabels& labels, const Face& face, const NetSource& source) {
  const std::vector<Vertex>& corners = source.cutCorners;
  const int m = source.names ? static_cast<int>(source.solid.vertices.size()) : 0;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t next = (i + 1) % n;
    if (!pointInPlane(corners[i], face, source.tolerance) ||
        !pointInPlane(corners[next], face, source.tolerance)) {
      continue;
    }
    const int from =
        addCorner(section, labels, corners[i], m + static_cast<int>(i) + 1, source.tolerance);
    const int to =
        addCorner(section, labels, corners[next], m + static_cast<int>(next) + 1, source.tolerance);
    addSide(section, from, to, 7);
  }
}

struct Direction {
  double x, y;
};

Direction pictureDirection(const Solid& solid, const Edge& edge, double pictureShape) {
  const Vertex& from = solid.vertices[static_cast<std::size_t>(edge.v1)];
  const Vertex& to = solid.vertices[static_cast<std::size_t>(edge.v2)];
  return {to.sx - from.sx, (to.sy - from.sy) / pictureShape};
}

bool coincide(const Vertex& p, const Vertex& q, double tolerance) {
  return std::abs(p.sx - q.sx) < 0.1 * tolerance && std::abs(p.sy - q.sy) < 0.1 * tolerance;
}

int netVertex(Solid& net, NetLabels& netLabels, const Vertex& v, int label, double tolerance) {
  for (std::size_t i = 0; i < net.vertices.size(); ++i) {
    if (coincide(net.vertices[i], v, tolerance)) {
      netLabels[i] = std::max(netLabels[i], label);
      return static_cast<int>(i);
    }
  }
  Vertex placed;
  placed.sx = v.sx;
  placed.sy = v.sy;
  net.vertices.push_back(placed);
  netLabels.push_back(label);
  return static_cast<int>(net.vertices.size()) - 1;
}

EdgeRef netEdge(Solid& net, int v1, int v2, std::int16_t kind) {
  for (std::size_t e = 0; e < net.edges.size(); ++e) {
    const Edge& edge = net.edges[e];
    const bool same = (edge.v1 == v1 && edge.v2 == v2) || (edge.v1 == v2 && edge.v2 == v1);
    if (same && edge.kind == kind) return static_cast<EdgeRef>(e);
  }
  net.edges.push_back(Edge{v1, v2, kind, 0});
  return static_cast<EdgeRef>(net.edges.size()) - 1;
}

}  // namespace

void makeFacePolygon(Solid& section, NetLabels& labels, const Face& face, const NetSource& source) {
  section = Solid{};
  labels.clear();
  section.faces.push_back(Face{face.a, face.b, face.c, face.d, {}});
  addFaceEdges(section, labels, face, source);
  if (!source.cutCorners.empty()) addTrace(section, labels, face, source);
}

double signedEdgeAngle(const Solid& pSolid, const Edge& p, const Solid& qSolid, const Edge& q,
                       double pictureShape) {
  const Direction u = pictureDirection(pSolid, p, pictureShape);
  const Direction w = pictureDirection(qSolid, q, pictureShape);
  const double lengths = std::hypot(u.x, u.y) * std::hypot(w.x, w.y);
  if (lengths == 0) return 0;
  // Rounding can carry the cosine of (anti)parallel directions just past 1 in size.
  const double cosine = std::clamp((u.x * w.x + u.y * w.y) / lengths, -1.0, 1.0);
  const double angle = std::acos(cosine);
  return u.x * w.y - u.y * w.x >= 0 ? angle : -angle;
}

void shiftPicture(Solid& solid, double dx, double dy) {
  for (Vertex& v : solid.vertices) {
    v.sx += dx;
    v.sy += dy;
  }
}

void scalePicture(Solid& solid, double factor) {
  for (Vertex& v : solid.vertices) {
    v.sx *= factor;
    v.sy *= factor;
  }
}

void addToNet(Solid& net, NetLabels& netLabels, const Solid& section, const NetLabels& labels,
              double tolerance) {
  const Face& plane = section.faces.front();
  Face placed{plane.a, plane.b, plane.c, plane.d, {}};
  for (const Edge& edge : section.edges) {
    const std::size_t e1 = static_cast<std::size_t>(edge.v1),
                      e2 = static_cast<std::size_t>(edge.v2);
    const int v1 = netVertex(net, netLabels, section.vertices[e1], labels[e1], tolerance);
    const int v2 = netVertex(net, netLabels, section.vertices[e2], labels[e2], tolerance);
    placed.ring.push_back(netEdge(net, v1, v2, edge.kind == 7 ? 7 : 2));
  }
  net.faces.push_back(std::move(placed));
}

bool netZoomAllowed(const Solid& net, double factor, double largest, double smallest) {
  if (net.vertices.empty()) return false;
  const auto [left, right] = std::ranges::minmax(net.vertices, {}, &Vertex::sx);
  const auto [low, high] = std::ranges::minmax(net.vertices, {}, &Vertex::sy);
  if (factor > 1) {
    const double reach =
        std::max({std::abs(left.sx), std::abs(right.sx), std::abs(low.sy), std::abs(high.sy)});
    return reach * factor <= largest;
  }
  return std::max(right.sx - left.sx, high.sy - low.sy) * factor >= smallest;
}

#include "model/solid_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <vector>

#include "model/corner_box.h"
#include "model/vec3.h"

namespace {

// The largest extent of the corners' bounding box.
double sizeOf(const Solid& solid) {
  const CornerBox box = cornerBoxOf(solid);
  const Vec3 extent = box.high - box.low;
  return std::max({extent.x, extent.y, extent.z});
}

constexpr double sameShare = 1e-9;

Vec3 at(const Solid& solid, int index) {
  return positionOfVertex(solid.vertices[static_cast<std::size_t>(index)]);
}

// The corner at which distance is largest.
template <typename Distance>
int farthest(const Solid& solid, Distance distance) {
  int best = 0;
  double most = -1;
  for (int i = 0; i < static_cast<int>(solid.vertices.size()); ++i) {
    const double d = distance(at(solid, i));
    if (d > most) {
      most = d;
      best = i;
    }
  }
  return best;
}

// Of the corners at inner edges, the one whose edges are most often inner, then the one at
// most of them, the first of equal ones: a corner inside the solid has inner edges only,
// the corner at the other end of one of them seldom.
std::optional<int> mostlyInner(const Solid& solid, const std::vector<int>& inner) {
  std::vector<int> degree(solid.vertices.size(), 0);
  for (const Edge& edge : solid.edges) {
    ++degree[static_cast<std::size_t>(edge.v1)];
    ++degree[static_cast<std::size_t>(edge.v2)];
  }
  std::optional<int> best;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == 0) continue;
    if (best) {
      const auto b = static_cast<std::size_t>(*best);
      // inner[i] / degree[i] against inner[b] / degree[b], in whole numbers.
      const long share = static_cast<long>(inner[i]) * degree[b];
      const long bestShare = static_cast<long>(inner[b]) * degree[i];
      if (share < bestShare || (share == bestShare && inner[i] <= inner[b])) continue;
    }
    best = static_cast<int>(i);
  }
  return best;
}

}  // namespace

std::optional<std::pair<int, int>> coincidingCorners(const Solid& solid) {
  const double near = sameShare * sizeOf(solid);
  // In the order of x, then y, then z, a corner given twice stands beside its copy.
  struct Corner {
    double x, y, z;
    int index;
  };
  std::vector<Corner> corners;
  corners.reserve(solid.vertices.size());
  for (const Vertex& v : solid.vertices) {
    corners.push_back({v.x, v.y, v.z, static_cast<int>(corners.size())});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& p, const Corner& q) {
    return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
  });
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Corner& p = corners[i - 1];
    const Corner& q = corners[i];
    if (length(Vec3{q.x - p.x, q.y - p.y, q.z - p.z}) <= near) {
      return std::pair{std::min(p.index, q.index), std::max(p.index, q.index)};
    }
  }
  return std::nullopt;
}

CornerSpread cornerSpread(const Solid& solid) {
  const double near = sameShare * sizeOf(solid);
  if (solid.vertices.size() < 3 || near == 0) return CornerSpread::line;
  const Vec3 a = at(solid, 0);
  const Vec3 b = at(solid, farthest(solid, [&](Vec3 p) { return length(p - a); }));
  const Vec3 u = (1 / length(b - a)) * (b - a);
  const auto offLine = [&](Vec3 p) { return length(cross(u, p - a)); };
  const Vec3 c = at(solid, farthest(solid, offLine));
  if (offLine(c) <= near) return CornerSpread::line;
  const Vec3 n = cross(b - a, c - a);
  const Vec3 normal = (1 / length(n)) * n;
  const auto offPlane = [&](Vec3 p) { return std::abs(dot(normal, p - a)); };
  return offPlane(at(solid, farthest(solid, offPlane))) <= near ? CornerSpread::plane
                                                                : CornerSpread::space;
}

std::optional<int> cornerOutsideANeighbour(const Solid& solid, double tolerance) {
  // Per edge, the two faces holding it and where in their rings (a closed solid's edge
  // lies in two faces).
  struct Side {
    std::uint32_t face = 0, position = 0;
  };
  std::vector<std::array<Side, 2>> sides(solid.edges.size());
  std::vector<std::uint8_t> count(solid.edges.size(), 0);
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const std::vector<EdgeRef>& ring = solid.faces[f].ring;
    for (std::size_t k = 0; k < ring.size(); ++k) {
      const auto e = static_cast<std::size_t>(ring[k]);
      if (count[e] < 2) {
        sides[e][count[e]++] = {static_cast<std::uint32_t>(f), static_cast<std::uint32_t>(k)};
      }
    }
  }
  for (std::size_t e = 0; e < sides.size(); ++e) {
    if (count[e] < 2) continue;
    const Edge& edge = solid.edges[e];
    for (int which = 0; which < 2; ++which) {
      // The corner after the edge in one face's ring, off the edge, against the plane of
      // the other face.
      const Side& side = sides[e][static_cast<std::size_t>(which)];
      const std::vector<EdgeRef>& ring = solid.faces[side.face].ring;
      const Edge& next =
          solid.edges[static_cast<std::size_t>(ring[(side.position + 1) % ring.size()])];
      const int corner = next.v1 == edge.v1 || next.v1 == edge.v2 ? next.v2 : next.v1;
      const Face& plane = solid.faces[sides[e][static_cast<std::size_t>(1 - which)].face];
      const Vec3 p = at(solid, corner);
      if (plane.a * p.x + plane.b * p.y + plane.c * p.z - plane.d > tolerance) return corner;
    }
  }
  return std::nullopt;
}

std::optional<int> cornerAtAnInnerEdge(const Solid& solid) {
  if (solid.vertices.size() > maxCheckedCorners) return std::nullopt;
  const double near = sameShare * sizeOf(solid);
  // A closed half-plane around the edge holds every corner when the widest gap between
  // their directions seen along the edge is half a turn; rounding may take a little off.
  constexpr double slack = 1e-3;
  std::vector<double> angles;
  std::vector<int> inner(solid.vertices.size(), 0);
  for (const Edge& edge : solid.edges) {
    const Vec3 p = at(solid, edge.v1), q = at(solid, edge.v2);
    if (length(q - p) <= near) continue;
    const Vec3 u = (1 / length(q - p)) * (q - p);
    const Vec3 e1 = std::abs(u.x) < 0.9 ? cross(u, {1, 0, 0}) : cross(u, {0, 1, 0});
    const Vec3 across = (1 / length(e1)) * e1;
    const Vec3 up = cross(u, across);
    angles.clear();
    for (const Vertex& v : solid.vertices) {
      const Vec3 w = positionOfVertex(v) - p;
      const Vec3 off = w - dot(w, u) * u;
      if (length(off) > near) angles.push_back(std::atan2(dot(off, up), dot(off, across)));
    }
    if (angles.empty()) continue;
    std::sort(angles.begin(), angles.end());
    double widest = angles.front() + 2 * std::numbers::pi - angles.back();
    for (std::size_t i = 1; i < angles.size(); ++i)
      widest = std::max(widest, angles[i] - angles[i - 1]);
    if (widest < std::numbers::pi - slack) {
      ++inner[static_cast<std::size_t>(edge.v1)];
      ++inner[static_cast<std::size_t>(edge.v2)];
    }
  }
  return mostlyInner(solid, inner);
}

std::optional<std::pair<int, int>> crossingEdges(const Solid& solid) {
  if (solid.vertices.size() > maxCheckedCorners) return std::nullopt;
  const double near = sameShare * sizeOf(solid);
  // Inside means away from both ends by more than this share of the edge.
  constexpr double awayFromEnds = 1e-6;
  const int count = static_cast<int>(solid.edges.size());
  for (int i = 0; i < count; ++i) {
    const Edge& e = solid.edges[static_cast<std::size_t>(i)];
    const Vec3 p = at(solid, e.v1), u = at(solid, e.v2) - p;
    for (int j = i + 1; j < count; ++j) {
      const Edge& f = solid.edges[static_cast<std::size_t>(j)];
      if (f.v1 == e.v1 || f.v1 == e.v2 || f.v2 == e.v1 || f.v2 == e.v2) continue;
      const Vec3 q = at(solid, f.v1), v = at(solid, f.v2) - q;
      // The nearest points p + s u and q + t v of the two lines.
      const Vec3 w = p - q;
      const double a = dot(u, u), b = dot(u, v), c = dot(v, v), d = dot(u, w), g = dot(v, w);
      const double denominator = a * c - b * b;
      if (!(denominator > sameShare * a * c)) continue;  // parallel lines
      const double s = (b * g - c * d) / denominator, t = (a * g - b * d) / denominator;
      const bool inside =
          s > awayFromEnds && s < 1 - awayFromEnds && t > awayFromEnds && t < 1 - awayFromEnds;
      if (inside && length(w + s * u - t * v) <= near) return std::pair{i, j};
    }
  }
  return std::nullopt;
}

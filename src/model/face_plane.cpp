#include "model/face_plane.h"

#include <algorithm>
#include <optional>

#include "model/vec3.h"

namespace {

// A plane this close to the origin (the centroid) passes through it up to rounding: its
// outward side cannot be told.
constexpr double throughCentroid = 1e-9;

Vec3 corner(const Solid& solid, int vertex) {
  return positionOfVertex(solid.vertices[static_cast<std::size_t>(vertex)]);
}

const Edge& ringEdge(const Solid& solid, const Face& face, std::size_t entry) {
  return solid.edges[static_cast<std::size_t>(face.ring[entry])];
}

// The normal direction of A, B and the corner c when c lies off the line AB by at least
// the tolerance.
std::optional<Vec3> normalThrough(Vec3 a, Vec3 b, Vec3 c, double snapTolerance) {
  const Vec3 normal = cross(b - a, c - a);
  const double base = length(b - a);
  if (base == 0 || length(normal) / base < snapTolerance) return std::nullopt;
  return normal;
}

// The first corner of the ring, in ring order, off the line AB by the tolerance.
std::optional<Vec3> normalOffFirstEdge(const Solid& solid, const Face& face, double snapTolerance) {
  const Edge& first = ringEdge(solid, face, 0);
  const Vec3 a = corner(solid, first.v1);
  const Vec3 b = corner(solid, first.v2);
  for (std::size_t entry = 1; entry < face.ring.size(); ++entry) {
    const Edge& edge = ringEdge(solid, face, entry);
    for (int end : {edge.v1, edge.v2}) {
      if (end == first.v1 || end == first.v2) continue;
      if (auto normal = normalThrough(a, b, corner(solid, end), snapTolerance)) return normal;
    }
  }
  return std::nullopt;
}

// The corner that ring entries i and i + 1 share, or -1.
int cornerAfter(const Solid& solid, const Face& face, std::size_t entry) {
  const Edge& here = ringEdge(solid, face, entry);
  const Edge& next = ringEdge(solid, face, (entry + 1) % face.ring.size());
  if (here.v1 == next.v1 || here.v1 == next.v2) return here.v1;
  if (here.v2 == next.v1 || here.v2 == next.v2) return here.v2;
  return -1;
}

// A face whose corners all lie within the tolerance of its first edge's line (a side of a
// prism of many sides, a small triangle of a finely divided sphere): Newell's normal of its corner
// polygon, whose length is twice the area, summed from its first corner so that rounding stays at
// the face's own size. A face however narrow has a true normal; one whose area is under a
// billionth of the square of its longest edge has corners on one line up to rounding: none.
std::optional<Vec3> newellNormal(const Solid& solid, const Face& face) {
  constexpr double collinear = 1e-9;
  const int first = cornerAfter(solid, face, 0);
  if (first < 0) return std::nullopt;
  const Vec3 origin = corner(solid, first);
  Vec3 normal;
  double longest = 0;
  for (std::size_t entry = 0; entry < face.ring.size(); ++entry) {
    const int from = cornerAfter(solid, face, entry);
    const int to = cornerAfter(solid, face, (entry + 1) % face.ring.size());
    if (from < 0 || to < 0) return std::nullopt;
    const Vec3 p = corner(solid, from) - origin, q = corner(solid, to) - origin;
    normal = normal + cross(p, q);
    longest = std::max(longest, length(q - p));
  }
  if (!(length(normal) / 2 >= collinear * longest * longest) || length(normal) == 0) {
    return std::nullopt;
  }
  return normal;
}

// The third corner is the end of the second ring edge that is neither A nor B; failing that,
// the first other corner of the ring off the line AB; failing that, Newell's normal.
std::optional<Vec3> faceNormal(const Solid& solid, const Face& face, double snapTolerance) {
  const Edge& first = ringEdge(solid, face, 0);
  const Edge& second = ringEdge(solid, face, 1);
  const int third = second.v1 != first.v1 && second.v1 != first.v2 ? second.v1 : second.v2;
  if (auto normal = normalThrough(corner(solid, first.v1), corner(solid, first.v2),
                                  corner(solid, third), snapTolerance)) {
    return normal;
  }
  if (auto normal = normalOffFirstEdge(solid, face, snapTolerance)) return normal;
  return newellNormal(solid, face);
}

}  // namespace

bool tracedFacePlane(const Solid& solid, Face& face, double snapTolerance) {
  if (face.ring.size() < 2) return false;
  const std::optional<Vec3> normal = faceNormal(solid, face, snapTolerance);
  if (!normal) return false;
  const Vec3 unit = (1 / length(*normal)) * *normal;
  const Vec3 a = corner(solid, ringEdge(solid, face, 0).v1);
  const double d = dot(unit, a);
  const double sign = d < 0 ? -1.0 : 1.0;
  face.a = sign * unit.x;
  face.b = sign * unit.y;
  face.c = sign * unit.z;
  face.d = sign * d;
  if (face.d < throughCentroid) return false;  // only the corners of a flat figure do that
  for (std::size_t entry = 0; entry < face.ring.size(); ++entry) {
    const Edge& edge = ringEdge(solid, face, entry);
    for (int end : {edge.v1, edge.v2}) {
      const Vertex& p = solid.vertices[static_cast<std::size_t>(end)];
      const double off = face.a * p.x + face.b * p.y + face.c * p.z - face.d;
      if (!(-snapTolerance < off && off < snapTolerance)) return false;
    }
  }
  return true;
}

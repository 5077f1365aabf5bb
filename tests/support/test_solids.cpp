/*
 * Builds convex solids with outward unit normals and counter-clockwise rings. convexSolid searches
 * the corner triples for supporting planes, orders each plane's corners with faceCycle and lets
 * edgeBetween share edges between faces; the small named solids go through it. regularPrism writes
 * the same structure directly from index arithmetic. Both set d as the plane's distance from the
 * origin, which turned relies on when it rotates a finished solid.
 */
#include "test_solids.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct V3 {
  double x, y, z;
};
V3 operator-(V3 p, V3 q) {
  return {p.x - q.x, p.y - q.y, p.z - q.z};
}
V3 cross(V3 p, V3 q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
double dot(V3 p, V3 q) {
  return p.x * q.x + p.y * q.y + p.z * q.z;
}
V3 at(const Vertex& v) {
  return {v.x, v.y, v.z};
}

// An absolute tolerance for lengths and distances from a plane alike, so it suits solids whose
// size is near 1.
constexpr double eps = 1e-9;

// Corners of the supporting plane with normal n through corner i, counter-clockwise
// about n.
std::vector<int> faceCycle(const std::vector<Vertex>& corners, V3 n, double d) {
  std::vector<int> on;
  V3 centre{0, 0, 0};
  for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
    if (std::abs(dot(n, at(corners[i])) - d) < eps) {
      on.push_back(i);
      centre = {centre.x + corners[i].x, centre.y + corners[i].y, centre.z + corners[i].z};
    }
  }
  const double k = 1.0 / static_cast<double>(on.size());
  centre = {centre.x * k, centre.y * k, centre.z * k};
  // Angles are measured in the plane from the first corner found, with w a quarter turn from u
  // about n. As n has unit length, u and w are equally long and atan2 gives true angles. The list
  // is not empty, since the plane was laid through three corners.
  const V3 u = at(corners[on[0]]) - centre;
  const V3 w = cross(n, u);
  auto angle = [&](int i) {
    const V3 p = at(corners[i]) - centre;
    return std::atan2(dot(p, w), dot(p, u));
  };
  std::sort(on.begin(), on.end(), [&](int i, int j) { return angle(i) < angle(j); });
  return on;
}

// Finds the edge in either direction and appends it only when absent, so the second face at an
// edge gets the index the first one created.
EdgeRef edgeBetween(Solid& solid, int p, int q) {
  for (EdgeRef e = 0; e < static_cast<EdgeRef>(solid.edges.size()); ++e) {
    const Edge& edge = solid.edges[e];
    if ((edge.v1 == p && edge.v2 == q) || (edge.v1 == q && edge.v2 == p)) return e;
  }
  solid.edges.push_back(Edge{p, q, EdgeKind::unclassified, 1});
  return static_cast<EdgeRef>(solid.edges.size() - 1);
}

}  // namespace

Solid convexSolid(const std::vector<Vertex>& corners) {
  Solid solid;
  solid.vertices = corners;
  std::vector<std::vector<int>> cycles;
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        V3 normal = cross(at(corners[j]) - at(corners[i]), at(corners[k]) - at(corners[i]));
        const double length = std::sqrt(dot(normal, normal));
        // Three corners on one line, or two at the same point, span no plane.
        if (length < eps) continue;
        normal = {normal.x / length, normal.y / length, normal.z / length};
        double d = dot(normal, at(corners[i]));
        // Turns the normal away from the origin. That is the outward direction only if the origin
        // lies inside the solid, so callers must place their corners around it.
        if (d < 0) normal = {-normal.x, -normal.y, -normal.z}, d = -d;
        const bool supporting = std::all_of(corners.begin(), corners.end(), [&](const Vertex& v) {
          return dot(normal, at(v)) < d + eps;
        });
        if (!supporting) continue;
        std::vector<int> cycle = faceCycle(corners, normal, d);
        // A face with more than three corners turns up once for each triple on it, four times for
        // a cube's square. Comparing sorted copies recognises it, while the stored cycle keeps its
        // ring order.
        std::vector<int> key = cycle;
        std::sort(key.begin(), key.end());
        const bool known = std::any_of(cycles.begin(), cycles.end(), [&](std::vector<int> c) {
          std::sort(c.begin(), c.end());
          return c == key;
        });
        if (known) continue;
        cycles.push_back(cycle);
        Face face{normal.x, normal.y, normal.z, d, {}};
        for (std::size_t m = 0; m < cycle.size(); ++m) {
          // Ring entry m joins corners m and m + 1 of the cycle, the last one closing back to the
          // first.
          face.ring.push_back(edgeBetween(solid, cycle[m], cycle[(m + 1) % cycle.size()]));
        }
        solid.faces.push_back(std::move(face));
      }
    }
  }
  return solid;
}

Vertex point(double x, double y, double z) {
  Vertex v;
  v.x = x;
  v.y = y;
  v.z = z;
  return v;
}

namespace {

std::vector<Vertex> cubeCorners() {
  std::vector<Vertex> corners;
  for (double x : {-1.0, 1.0})
    for (double y : {-1.0, 1.0})
      for (double z : {-1.0, 1.0}) corners.push_back(point(x, y, z));
  return corners;
}

}  // namespace

Solid cube() {
  return convexSolid(cubeCorners());
}

Solid prism() {
  const double h = std::sqrt(3.0) / 2;
  std::vector<Vertex> corners;
  for (double z : {-1.0, 1.0}) {
    corners.push_back(point(1, 0, z));
    corners.push_back(point(-0.5, h, z));
    corners.push_back(point(-0.5, -h, z));
  }
  return convexSolid(corners);
}

Solid pyramid() {
  return convexSolid(
      {point(-1, -1, -1), point(1, -1, -1), point(1, 1, -1), point(-1, 1, -1), point(0, 0, 3)});
}

Solid dodecahedron() {
  // With inv = phi - 1, about 0.618, the 12 added corners lie at distance sqrt(3) from the origin
  // like the cube's 8, because phi² + inv² = 3.
  const double phi = (1 + std::sqrt(5.0)) / 2, inv = 1 / phi;
  std::vector<Vertex> corners = cubeCorners();
  for (double s : {-1.0, 1.0}) {
    for (double t : {-1.0, 1.0}) {
      corners.push_back(point(0, s * inv, t * phi));
      corners.push_back(point(s * inv, t * phi, 0));
      corners.push_back(point(s * phi, 0, t * inv));
    }
  }
  return convexSolid(corners);
}

Solid regularPrism(int n) {
  Solid solid;
  const double pi = std::acos(-1.0);
  for (double z : {-1.0, 1.0}) {
    for (int k = 0; k < n; ++k) {
      const double angle = 2 * pi * k / n;
      solid.vertices.push_back(point(std::cos(angle), std::sin(angle), z));
    }
  }
  // Edges: bottom k to k + 1, top k to k + 1, upright k.
  for (int level = 0; level < 2; ++level) {
    for (int k = 0; k < n; ++k)
      solid.edges.push_back(
          Edge{level * n + k, level * n + (k + 1) % n, EdgeKind::unclassified, 1});
  }
  for (int k = 0; k < n; ++k) solid.edges.push_back(Edge{k, n + k, EdgeKind::unclassified, 1});
  Face bottom{0, 0, -1, 1, {}}, top{0, 0, 1, 1, {}};
  // Backwards, because the bottom is seen from below; the top runs forwards.
  for (int k = n - 1; k >= 0; --k) bottom.ring.push_back(k);
  for (int k = 0; k < n; ++k) top.ring.push_back(n + k);
  solid.faces.push_back(std::move(bottom));
  solid.faces.push_back(std::move(top));
  // A side's normal points midway between its two upright edges, and its plane lies cos(pi / n)
  // from the axis: about 0.707 for n = 4.
  const double half = pi / n;
  for (int k = 0; k < n; ++k) {
    const double angle = (2 * k + 1) * half;
    Face side{std::cos(angle), std::sin(angle), 0, std::cos(half), {}};
    // Bottom edge, upright at k + 1, top edge, upright at k. For n = 4 and k = 3 this is 3, 8, 7,
    // 11, the modulo leading back to the first upright.
    side.ring = {k, 2 * n + (k + 1) % n, n + k, 2 * n + k};
    solid.faces.push_back(std::move(side));
  }
  return solid;
}

std::vector<Vertex> faceCorners(const Solid& solid, const Face& face) {
  std::vector<Vertex> corners;
  for (std::size_t m = 0; m < face.ring.size(); ++m) {
    const Edge& edge = solid.edges[face.ring[m]];
    const Edge& next = solid.edges[face.ring[(m + 1) % face.ring.size()]];
    // The corner shared with the next edge is where this edge ends, so the other end is pushed:
    // corner m is where ring edge m starts. Edge (0, 1) followed by (1, 3) gives 0.
    const int shared = edge.v1 == next.v1 || edge.v1 == next.v2 ? edge.v1 : edge.v2;
    corners.push_back(solid.vertices[shared == edge.v1 ? edge.v2 : edge.v1]);
  }
  return corners;
}

Solid turned(Solid solid, double aboutX, double aboutY) {
  auto turn = [&](double& x, double& y, double& z) {
    const double y1 = y * std::cos(aboutX) - z * std::sin(aboutX);
    const double z1 = y * std::sin(aboutX) + z * std::cos(aboutX);
    const double x2 = x * std::cos(aboutY) + z1 * std::sin(aboutY);
    // z still needs the old x, so x is replaced only afterwards.
    z = -x * std::sin(aboutY) + z1 * std::cos(aboutY);
    x = x2;
    y = y1;
  };
  for (Vertex& v : solid.vertices) turn(v.x, v.y, v.z);
  // Normals turn like points, and d stays as it is because a rotation about the origin keeps each
  // plane's distance from it.
  for (Face& f : solid.faces) turn(f.a, f.b, f.c);
  return solid;
}

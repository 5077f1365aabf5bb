/*
 * Finds what a picture position hits on a drawn solid and turns a position back into a point in
 * space. findOutline marks the outline edges and corners, and classifyFace reads those marks while
 * it tests one face: corners first, then edges, then the inside, with RingWalk carrying the
 * result. edgeHit measures the distance to a single edge and may hand the position on to
 * snapToDivision. Edge and vertex indices are used unchecked, so they must fit the solid.
 */
#include "geometry/picking.h"

#include <algorithm>
#include <cmath>

#include "model/vec3.h"

namespace {

Vec2 minus(Vec2 p, Vec2 q) {
  return {p.x - q.x, p.y - q.y};
}

double cross(Vec2 u, Vec2 v) {
  return u.x * v.y - u.y * v.x;
}

Vec2 pictureOf(const Solid& solid, int vertex) {
  return pictureOf(solid.vertices[static_cast<std::size_t>(vertex)]);
}

bool strictlyBetween(double value, double end1, double end2) {
  return std::min(end1, end2) < value && value < std::max(end1, end2);
}

Vec3 operator-(const Vertex& p, const Vertex& q) {
  return positionOfVertex(p) - positionOfVertex(q);
}

const Edge& edgeAt(const Solid& solid, EdgeRef ref) {
  return solid.edges[static_cast<std::size_t>(ref)];
}

// The ring edge of the face whose direction v1 - v2 runs along d (d scaled to it in its
// first non-zero coordinate), or -1.
int edgeAlong(const Face& face, const Solid& solid, Vec3 d, double tolerance) {
  // Taking the first non-zero coordinate keeps the division below from dividing by zero; only an
  // all-zero d ends on a zero axis and is refused.
  const double Vec3::*axis = d.x != 0 ? &Vec3::x : d.y != 0 ? &Vec3::y : &Vec3::z;
  if (d.*axis == 0) return -1;
  for (const EdgeRef ref : face.ring) {
    const Edge& e = edgeAt(solid, ref);
    const Vec3 dir = solid.vertices[static_cast<std::size_t>(e.v1)] -
                     solid.vertices[static_cast<std::size_t>(e.v2)];
    const double f = dir.*axis / d.*axis;
    // Edges running the opposite way match too: d = (2, 0, 0) and dir = (-4, 0, 0) give f = -2 and
    // no difference.
    if (length(f * d - dir) < tolerance) return ref;
  }
  return -1;
}

// Walks one face's ring as classifyFace describes; holds what the walk has found.
struct RingWalk {
  const Solid& solid;
  const Outline& outline;
  double tolerance;
  FaceHit result;

  // The corner of the face nearest to the position, when one lies within tolerance.
  bool nearestCornerHit(const Face& face) {
    double nearest = tolerance;
    int found = -1;
    for (const EdgeRef ref : face.ring) {
      for (const int vertex : {edgeAt(solid, ref).v1, edgeAt(solid, ref).v2}) {
        const double d = distance(pictureOf(solid, vertex), result.position);
        if (d < nearest) {
          nearest = d;
          found = vertex;
        }
      }
    }
    if (found < 0) return false;
    result.code =
        outline.vertices[static_cast<std::size_t>(found)] ? Hit::outlineCorner : Hit::corner;
    result.position = pictureOf(solid, found);
    result.vertex = found;
    return true;
  }

  // The edge from one corner to the next: true on a hit; otherwise side is the side of
  // the position.
  bool edgeHitOrSide(EdgeRef ref, int from, int to, int& side) {
    const Vec2 a = pictureOf(solid, from), b = pictureOf(solid, to);
    const double c = cross(minus(a, result.position), minus(b, result.position));
    // c is the distance to the edge's line times the edge's length, so this is only a quick gate:
    // at length 0.5 it lets nearly a full tolerance through, and edgeHit narrows that to half.
    if (std::abs(c) < 0.5 * tolerance) {
      Vec2 moved = result.position;
      const bool onOutline = outline.edges[static_cast<std::size_t>(ref)];
      if (const Hit h = edgeHit(a, b, onOutline, "", moved, tolerance); h != Hit::outside) {
        result.code = h;
        result.position = moved;
        result.edge = ref;
        return true;
      }
    }
    side = c > 0 ? 1 : (c < 0 ? -1 : 0);
    return false;
  }
};

// The first ring edge at corner that does not lead back to previous, or -1.
EdgeRef nextRingEdge(const Face& face, const Solid& solid, int corner, int previous, int& next) {
  for (const EdgeRef ref : face.ring) {
    const Edge& e = edgeAt(solid, ref);
    const int other = e.v1 == corner ? e.v2 : e.v2 == corner ? e.v1 : -1;
    // Comparing corners keeps the walk from turning back, and searching the whole ring lets its
    // entries stand in any order. next is written only on success.
    if (other >= 0 && other != previous) {
      next = other;
      return ref;
    }
  }
  return -1;
}

}  // namespace

Outline findOutline(const Solid& solid, const std::vector<bool>& front, double tolerance) {
  Outline outline{std::vector<bool>(solid.edges.size(), false),
                  std::vector<bool>(solid.vertices.size(), false)};
  // Per edge, in one pass over the rings: how many of its faces are seen from the front and
  // from the back, and whether one is seen edge-on.
  struct Sides {
    int fronts = 0, backs = 0;
    bool edgeOn = false;
  };
  std::vector<Sides> sides(solid.edges.size());
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const Face& face = solid.faces[f];
    for (const EdgeRef ref : face.ring) {
      Sides& s = sides[static_cast<std::size_t>(ref)];
      (front[f] ? s.fronts : s.backs) += 1;
      s.edgeOn = s.edgeOn || std::abs(face.c) < tolerance;
    }
  }
  for (std::size_t e = 0; e < solid.edges.size(); ++e) {
    // An edge with one front and one back face is marked, one with two front faces is not; an edge
    // in no ring counts 0 and 0 and is skipped.
    if (!sides[e].edgeOn && (sides[e].fronts == 0 || sides[e].backs == 0)) continue;
    outline.edges[e] = true;
    outline.vertices[static_cast<std::size_t>(solid.edges[e].v1)] = true;
    outline.vertices[static_cast<std::size_t>(solid.edges[e].v2)] = true;
  }
  return outline;
}

Vec2 divisionPicture(const DrawnEdge& edge, double f) {
  // The larger weight pulls the picture point towards its end: weights 1 and 3 with f = 0.5 give
  // wa = 0.5 and wb = 1.5, three quarters of the way to b.
  const double wa = (1 - f) * edge.weightA, wb = f * edge.weightB;
  return {(wa * edge.a.x + wb * edge.b.x) / (wa + wb), (wa * edge.a.y + wb * edge.b.y) / (wa + wb)};
}

double snapToDivision(const DrawnEdge& edge, std::string_view digits, Vec2& position,
                      double tolerance) {
  const Vec2 a = edge.a, b = edge.b;
  // Measuring along the longer extent avoids dividing by a tiny one. If both ends coincide, t is
  // infinite or not a number, no comparison below holds and 0 is returned.
  const bool alongX = std::abs(b.x - a.x) > std::abs(b.y - a.y);
  const double t = alongX ? (position.x - a.x) / (b.x - a.x) : (position.y - a.y) / (b.y - a.y);
  for (const char digit : digits) {
    if (digit < '1' || digit > '9') continue;
    const int k = digit - '0';
    for (int i = 1; i <= k; ++i) {
      // Digit 3 gives 1/4, 2/4 and 3/4, so the ends of the edge are never division points.
      const double f = static_cast<double>(i) / (k + 1);
      // Where the point dividing the edge in space lies along the drawn edge.
      const double drawnAt = f * edge.weightB / ((1 - f) * edge.weightA + f * edge.weightB);
      if (drawnAt - tolerance < t && t < drawnAt + tolerance) {
        position = divisionPicture(edge, f);
        return f;
      }
    }
  }
  return 0;
}

Hit edgeHit(Vec2 a, Vec2 b, bool onOutline, std::string_view digits, Vec2& position,
            double tolerance) {
  const Vec2 ab = minus(b, a);
  const double len = std::hypot(ab.x, ab.y);
  if (len == 0) return Hit::outside;
  // One range is enough, because a horizontal or vertical edge has an empty range in the other
  // coordinate; requiring both would make such edges impossible to hit.
  if (!strictlyBetween(position.x, a.x, b.x) && !strictlyBetween(position.y, a.y, b.y)) {
    return Hit::outside;
  }
  const Vec2 ap = minus(position, a);
  const double signedDistance = cross(ab, ap) / len;
  if (signedDistance <= -0.5 * tolerance || signedDistance >= 0.5 * tolerance) return Hit::outside;
  if (signedDistance != 0) {
    const double t = (ap.x * ab.x + ap.y * ab.y) / (len * len);
    position = {a.x + t * ab.x, a.y + t * ab.y};
  }
  if (onOutline && !digits.empty()) snapToDivision({a, b}, digits, position, tolerance);
  return onOutline ? Hit::outlineEdge : Hit::edge;
}

FaceHit classifyFace(const Face& face, const Solid& solid, const Outline& outline, Vec2 position,
                     double tolerance) {
  RingWalk walk{solid, outline, tolerance, FaceHit{Hit::outside, position}};
  if (face.ring.empty() || walk.nearestCornerHit(face)) return walk.result;
  const Edge& first = edgeAt(solid, face.ring.front());
  const int start = first.v1;
  int firstSide = 0;
  if (walk.edgeHitOrSide(face.ring.front(), start, first.v2, firstSide)) return walk.result;
  int previous = start, corner = first.v2;
  // The bound ends a walk that never returns to start. A triangle needs all three steps: two for
  // its remaining edges and one to see that corner equals start.
  for (std::size_t step = 0; step < face.ring.size(); ++step) {
    if (corner == start) {
      walk.result.code = Hit::inside;
      return walk.result;
    }
    int next = -1;
    const EdgeRef ref = nextRingEdge(face, solid, corner, previous, next);
    if (ref < 0) break;
    int side = 0;
    if (walk.edgeHitOrSide(ref, corner, next, side)) return walk.result;
    // Inside a convex polygon the position lies on the same side of each edge, so one differing
    // side settles it.
    if (side != firstSide) break;
    previous = corner;
    corner = next;
  }
  walk.result.code = Hit::outside;
  return walk.result;
}

std::optional<Vertex> pointOnFace(const Face& face, Vec2 position, const PickProjection& camera) {
  const double y = position.y / (camera.viewScale * camera.pictureShape);
  Vertex point;
  point.sx = position.x;
  point.sy = position.y;
  constexpr double edgeOn = 1e-9;
  if (!camera.central) {
    const double x = position.x / camera.viewScale;
    if (std::abs(face.c) < edgeOn) return std::nullopt;
    point.x = x;
    point.y = y;
    point.z = (face.d - face.a * x - face.b * y) / face.c;
    return point;
  }
  // The ray from the eye: (e + x t, y t, m - m t) for t from 0 at the eye.
  const double m = camera.eyeDistance, e = camera.eyeX;
  const double x = position.x / camera.viewScale - e;
  const double towardsEye = face.d - face.a * e - face.c * m;
  const double along = face.a * x + face.b * y - face.c * m;
  // Putting the ray into the plane's equation gives t = towardsEye / along. along is zero when the
  // ray runs parallel to the plane, towardsEye when the eye lies in it. For the plane z = 1 with m
  // = 16 and e = 0, t = -15 / -16 and z = 16 - 15 = 1.
  if (std::abs(along) < edgeOn || std::abs(towardsEye) < edgeOn) return std::nullopt;
  const double t = towardsEye / along;
  point.x = e + x * t;
  point.y = y * t;
  point.z = m - m * t;
  return point;
}

bool alignWithFaceEdge(const Vertex& p, Vertex& q, const Solid& solid, double tolerance) {
  const auto holdsBoth = [&](const Face& f) {
    return pointInPlane(p, f, tolerance) && pointInPlane(q, f, tolerance);
  };
  // Only the first face holding both points is tried, even when the points lie on an edge shared
  // by two.
  const auto g = std::find_if(solid.faces.begin(), solid.faces.end(), holdsBoth);
  if (g == solid.faces.end()) return false;
  const int along = edgeAlong(*g, solid, q - p, tolerance);
  if (along < 0) return false;
  const Edge& match = edgeAt(solid, along);
  const Vec3 e = solid.vertices[static_cast<std::size_t>(match.v1)] -
                 solid.vertices[static_cast<std::size_t>(match.v2)];
  // A direction in the face's plane across the matching edge.
  const Vec3 m = cross(Vec3{g->a, g->b, g->c}, e);
  for (const EdgeRef ref : g->ring) {
    const Vertex& u = solid.vertices[static_cast<std::size_t>(edgeAt(solid, ref).v1)];
    const Vertex& w = solid.vertices[static_cast<std::size_t>(edgeAt(solid, ref).v2)];
    const double across = dot(m, w - u);
    // Edges parallel to the match, itself included, never cross the line and would divide by about
    // zero.
    if (std::abs(across) < tolerance) continue;
    const double t = dot(m, p - u) / across;
    if (t <= 0 || t >= 1) continue;
    Vertex x = q;
    x.x = u.x + t * (w.x - u.x);
    x.y = u.y + t * (w.y - u.y);
    x.z = u.z + t * (w.z - u.z);
    // An edge passing through p crosses the line at p itself, which would leave p->q without a
    // direction.
    if (length(x - p) < tolerance) continue;
    q = x;
    return true;
  }
  return false;
}

std::string withDivisionDigit(const std::string& digits, int k) {
  const char digit = static_cast<char>('0' + k);
  if (digits.empty()) return std::string(1, digit);
  if (digits.find(digit) != std::string::npos) return digits;
  // Choosing 3 after "1" gives "1 3"; the order matters because snapToDivision tries the digits in
  // it, skipping the space.
  return digits + ' ' + digit;
}

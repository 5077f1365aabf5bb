/*
 * Turns corners and edges, in place, into a centred and scaled solid with faces, or finds a reason
 * why they give none. The stages build on each other: corner checks, centring, scaling, checks of
 * spread and edges, face tracing, then checks of the traced faces. Each check names one cause
 * through noteFault.
 */
#include "model/preparation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/face_reconstruction.h"
#include "model/lists.h"
#include "model/solid_shape.h"
#include "model/vec3.h"

void centreSolid(Solid& solid) {
  if (solid.vertices.empty()) return;
  Vec3 sum;
  for (const Vertex& v : solid.vertices) sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z};
  const double count = static_cast<double>(solid.vertices.size());
  const Vec3 centroid{sum.x / count, sum.y / count, sum.z / count};
  for (Vertex& v : solid.vertices) {
    v.x -= centroid.x;
    v.y -= centroid.y;
    v.z -= centroid.z;
  }
  for (Face& face : solid.faces) {
    if (face.ring.empty()) continue;
    const Edge& edge = solid.edges[static_cast<std::size_t>(face.ring.front())];
    const Vertex& p = solid.vertices[static_cast<std::size_t>(edge.v1)];
    // The move changes the plane's distance from the origin, so d is taken anew from a corner on
    // the face. With normal (0, 0, -1) and a corner at z = 1, d is -1, and the flip below gives
    // (0, 0, 1) with d = 1.
    face.d = face.a * p.x + face.b * p.y + face.c * p.z;
    if (face.d < 0) {
      face.a = -face.a;
      face.b = -face.b;
      face.c = -face.c;
      face.d = -face.d;
    }
  }
}

bool scaleSolid(Solid& workSolid) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  Vec3 low{inf, inf, inf};
  Vec3 high{-inf, -inf, -inf};
  for (const Vertex& v : workSolid.vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
  }
  const Vec3 extent = high - low;
  double largest = extent.x;
  if (extent.y > largest) largest = extent.y;
  if (extent.z > largest) largest = extent.z;
  // Extents 10, 4 and 5 give the factor 0.25 and become 2.5, 1 and 1.25. A zero extent divides by
  // zero here, and an empty vertex list leaves largest at minus infinity; the test below rejects
  // both before a vertex changes.
  const double factor = targetSize / largest;
  if (!(largest > 0) || !std::isfinite(largest) || !std::isfinite(factor)) return false;
  for (Vertex& v : workSolid.vertices) {
    v.x *= factor;
    v.y *= factor;
    v.z *= factor;
  }
  // Uniform scaling keeps the normals, so only d changes.
  for (Face& face : workSolid.faces) face.d *= factor;
  return true;
}

namespace {

std::string cornerName(int index0) {
  return "Ecke " + std::to_string(index0 + 1);
}

// Why the corners as read can give no solid.
bool enoughCorners(const Solid& solid, ReadFault* fault) {
  constexpr int fewestCorners = 4;
  if (countList(solid.vertices) < fewestCorners) return noteFault(fault, 0, "zu wenige Ecken");
  if (const auto twice = coincidingCorners(solid)) {
    return noteFault(fault, 0,
                     "Ecken doppelt (" + std::to_string(twice->first + 1) + ", " +
                         std::to_string(twice->second + 1) + ")");
  }
  return true;
}

// Why the corners, centred and scaled, can give no solid, before its faces are traced.
bool cornersMakeASolid(const Solid& solid, ReadFault* fault) {
  const CornerSpread spread = cornerSpread(solid);
  if (spread == CornerSpread::line) return noteFault(fault, 0, "alle Ecken auf einer Geraden");
  if (spread == CornerSpread::plane) return noteFault(fault, 0, "alle Ecken in einer Ebene");
  std::vector<bool> joined(solid.vertices.size(), false);
  for (const Edge& edge : solid.edges) {
    joined[static_cast<std::size_t>(edge.v1)] = joined[static_cast<std::size_t>(edge.v2)] = true;
  }
  for (std::size_t i = 0; i < joined.size(); ++i) {
    const Vertex& v = solid.vertices[i];
    const int corner = static_cast<int>(i);
    if (!joined[i]) return noteFault(fault, 0, cornerName(corner) + " ohne Kante");
    // The centroid lies inside a convex solid, never on its surface.
    if (v.x == 0 && v.y == 0 && v.z == 0) {
      return noteFault(fault, 0, "nicht konvex bei " + cornerName(corner));
    }
  }
  return true;
}

// Why the faces traced from the edges give no convex solid.
bool facesMakeASolid(const Solid& solid, int faceCount, double snapTolerance, ReadFault* fault) {
  if (faceCount == 0) {
    // Works from corners and edges alone, so it can name a corner even though no face was traced.
    if (const auto corner = cornerAtAnInnerEdge(solid)) {
      return noteFault(fault, 0, "nicht konvex bei " + cornerName(*corner));
    }
    return noteFault(fault, 0, "Fläche nicht eben (Kante fehlt?)");
  }
  // A cube gives 8 - 12 + 6 = 2, as every convex polyhedron does.
  const int euler = countList(solid.vertices) - countList(solid.edges) + faceCount;
  if (euler != 2) {
    if (const auto edges = crossingEdges(solid)) {
      return noteFault(fault, 0,
                       "Kanten " + std::to_string(edges->first + 1) + " und " +
                           std::to_string(edges->second + 1) + " kreuzen sich");
    }
    return noteFault(fault, 0, "E-K+F = " + std::to_string(euler) + " statt 2");
  }
  // An Euler count of 2 does not prove convexity, so the traced face planes are tested too.
  if (const auto corner = cornerOutsideANeighbour(solid, snapTolerance)) {
    return noteFault(fault, 0, "nicht konvex bei " + cornerName(*corner));
  }
  return true;
}

}  // namespace

bool prepareFigSolid(Solid& workSolid, double snapTolerance, const ProgressReporter& reporter,
                     ReadFault* fault) {
  reportProgress(reporter, true, "Maßstab");
  const bool enough = enoughCorners(workSolid, fault);
  // Centring must come before scaling, which multiplies about the origin: the centroid then stays
  // at 0, where cornersMakeASolid looks for a corner.
  centreSolid(workSolid);
  const bool scaled = enough && scaleSolid(workSolid);
  // Erased before any return, so a failed preparation leaves no progress word showing.
  reportProgress(reporter, false, "Maßstab");
  // When enoughCorners failed it has noted its own fault, which this must not overwrite.
  if (enough && !scaled) noteFault(fault, 0, "Zahl zu groß");
  if (!scaled || !cornersMakeASolid(workSolid, fault)) return false;
  reportProgress(reporter, true, "berechnen...");
  // The tolerance applies to the scaled solid: 0.0025 is a thousandth of its extent 2.5, whatever
  // the file's units.
  const int faceCount = reconstructFaces(workSolid, snapTolerance);
  reportProgress(reporter, false, "berechnen...");
  return facesMakeASolid(workSolid, faceCount, snapTolerance, fault);
}

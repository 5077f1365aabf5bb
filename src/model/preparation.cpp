#include "model/preparation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/face_reconstruction.h"
#include "model/lists.h"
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
  const double factor = targetSize / largest;
  if (!(largest > 0) || !std::isfinite(largest) || !std::isfinite(factor)) return false;
  for (Vertex& v : workSolid.vertices) {
    v.x *= factor;
    v.y *= factor;
    v.z *= factor;
  }
  for (Face& face : workSolid.faces) face.d *= factor;
  return true;
}

bool prepareFigSolid(Solid& workSolid, double snapTolerance, const ProgressReporter& reporter) {
  reportProgress(reporter, true, "Maßstab");
  centreSolid(workSolid);
  const bool scaled = !workSolid.vertices.empty() && scaleSolid(workSolid);
  reportProgress(reporter, false, "Maßstab");
  if (!scaled) return false;
  reportProgress(reporter, true, "berechnen...");
  const int faceCount = reconstructFaces(workSolid, snapTolerance);
  reportProgress(reporter, false, "berechnen...");
  const int euler = countList(workSolid.vertices) - countList(workSolid.edges) + faceCount;
  return faceCount > 0 && euler == 2;
}

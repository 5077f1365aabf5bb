#include "model/face_reconstruction.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/face_plane.h"
#include "model/lists.h"
#include "model/vec3.h"

namespace {

// The tangent plane of a corner V seen from the centroid: n = V / |V| and two unit vectors
// e1, e2 perpendicular to it. Increasing angle in (u, v) turns clockwise seen from outside.
struct TangentFrame {
  Vec3 n, e1, e2;
};

TangentFrame tangentFrame(Vec3 n) {
  const double g = std::sqrt(n.x * n.x + n.y * n.y);
  if (g == 0) return {n, {1, 0, 0}, {0, n.z > 0 ? 1.0 : -1.0, 0}};
  return {n, {n.y / g, -n.x / g, 0}, {n.z * n.x / g, n.z * n.y / g, -(n.x * n.x + n.y * n.y) / g}};
}

// Stores the tangent coordinates of the neighbour in its sx (u) and sy (v) and returns the
// angle of the direction to it in [0, 2 pi). The two-argument arctangent orders neighbours
// that lie nearly straight ahead or behind as truly as the others.
double neighbourAngle(const TangentFrame& frame, Vertex& neighbour) {
  const Vec3 p = positionOfVertex(neighbour);
  const Vec3 projected = p - dot(p, frame.n) * frame.n;
  neighbour.sx = dot(projected, frame.e1);
  neighbour.sy = -dot(projected, frame.e2);
  const double angle = std::atan2(neighbour.sy, neighbour.sx);
  return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

struct EdgeAngle {
  double angle;
  int edge;  // 0-based position
};

// The 0-based positions of the edges at each corner, in edge list order.
std::vector<std::vector<int>> edgesAtCorners(const Solid& solid) {
  std::vector<std::vector<int>> incident(solid.vertices.size());
  for (int i = 0; i < countList(solid.edges); ++i) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(i)];
    incident[static_cast<std::size_t>(edge.v1)].push_back(i);
    if (edge.v2 != edge.v1) incident[static_cast<std::size_t>(edge.v2)].push_back(i);
  }
  return incident;
}

// The edges at the corner in increasing angle; of edges with equal angles only the one at
// the lowest position is kept.
bool edgesAroundCorner(Solid& solid, int corner, const std::vector<int>& incident,
                       std::vector<EdgeAngle>& around) {
  const Vec3 v = positionOfVertex(solid.vertices[static_cast<std::size_t>(corner)]);
  const double distance = length(v);
  if (distance == 0) return false;
  const TangentFrame frame = tangentFrame((1 / distance) * v);
  around.clear();
  for (int i : incident) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(i)];
    const int other = edge.v2 == corner ? edge.v1 : edge.v2;
    Vertex& neighbour = solid.vertices[static_cast<std::size_t>(other)];
    around.push_back({neighbourAngle(frame, neighbour), i});
  }
  std::stable_sort(around.begin(), around.end(),
                   [](const EdgeAngle& p, const EdgeAngle& q) { return p.angle < q.angle; });
  around.erase(
      std::unique(around.begin(), around.end(),
                  [](const EdgeAngle& p, const EdgeAngle& q) { return p.angle == q.angle; }),
      around.end());
  return !around.empty();
}

// Successor table: slot 2i is the end v1 of edge i, slot 2i + 1 its end v2. A slot holds
// the 1-based position of the edge that follows edge i around that end's corner, 0 when
// empty or used.
int slotAt(const Edge& edge, int position, int corner) {
  return edge.v2 == corner ? 2 * position + 1 : 2 * position;
}

bool linkCorner(Solid& solid, int corner, const std::vector<int>& incident,
                std::vector<int>& successor, std::vector<EdgeAngle>& around) {
  if (!edgesAroundCorner(solid, corner, incident, around)) return false;
  for (std::size_t i = 0; i < around.size(); ++i) {
    const int edge = around[i].edge;
    const int next = around[(i + 1) % around.size()].edge;
    successor[static_cast<std::size_t>(
        slotAt(solid.edges[static_cast<std::size_t>(edge)], edge, corner))] = next + 1;
  }
  return true;
}

// Walks the successor links from slot start until it meets a used slot, collecting the
// ring of one face.
Face traceFace(const Solid& solid, std::vector<int>& successor, std::size_t start) {
  Face face;
  const Edge& startEdge = solid.edges[start / 2];
  int corner = start % 2 == 0 ? startEdge.v1 : startEdge.v2;
  std::size_t slot = start;
  for (;;) {
    const int k = successor[slot];
    successor[slot] = 0;
    if (k == 0) return face;
    face.ring.push_back(k - 1);
    const Edge& edge = solid.edges[static_cast<std::size_t>(k - 1)];
    const bool fromFirstEnd = edge.v1 == corner;
    slot = static_cast<std::size_t>(fromFirstEnd ? 2 * k - 1 : 2 * k - 2);
    corner = fromFirstEnd ? edge.v2 : edge.v1;
  }
}

}  // namespace

int reconstructFaces(Solid& workSolid, double snapTolerance) {
  std::vector<int> successor(2 * workSolid.edges.size(), 0);
  const std::vector<std::vector<int>> incident = edgesAtCorners(workSolid);
  std::vector<EdgeAngle> around;
  for (int corner = 0; corner < countList(workSolid.vertices); ++corner) {
    const std::vector<int>& atCorner = incident[static_cast<std::size_t>(corner)];
    if (!linkCorner(workSolid, corner, atCorner, successor, around)) return 0;
  }
  releaseFaces(workSolid.faces);
  int faceCount = 0;
  for (std::size_t slot = 0; slot < successor.size(); ++slot) {
    if (successor[slot] == 0) continue;
    Face face = traceFace(workSolid, successor, slot);
    if (!tracedFacePlane(workSolid, face, snapTolerance)) return 0;
    workSolid.faces.push_back(std::move(face));
    ++faceCount;
  }
  return faceCount;
}

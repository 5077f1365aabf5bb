/*
 * Makes large convex test figures: seeded points on the unit sphere go through Qhull, and its
 * triangles are reduced to a vertex list and an edge list without duplicates. QhullRun holds the
 * library's context, so the memory is released on normal return and on exceptions alike.
 */
#include "sphere_hull.h"

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

std::vector<Vertex> randomSpherePoints(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> height(-1, 1), turn(0, 2 * std::numbers::pi);
  std::vector<Vertex> points;
  for (int i = 0; i < count; ++i) {
    // A uniform height gives a uniform spread over the sphere's area. The radius keeps the point
    // at length 1: z = 0.6 gives r = 0.8.
    const double z = height(random), phi = turn(random), r = std::sqrt(1 - z * z);
    points.push_back({r * std::cos(phi), r * std::sin(phi), z});
  }
  return points;
}

namespace {

// Qhull's context, released with all its memory however the caller leaves.
struct QhullRun {
  qhT qh;
  explicit QhullRun(std::vector<coordT>& coordinates) {
    QHULL_LIB_CHECK
    qh_zero(&qh, stderr);
    const int points = static_cast<int>(coordinates.size() / 3);
    char options[] = "qhull Qt";
    if (qh_new_qhull(&qh, 3, points, coordinates.data(), False, options, nullptr, stderr) != 0) {
      // A constructor that throws gets no destructor call, so the memory must be released here.
      release();
      throw std::runtime_error("qhull failed");
    }
  }
  ~QhullRun() { release(); }
  void release() {
    int curlong = 0, totlong = 0;
    qh_freeqhull(&qh, False);  // not qh_ALL: the short memory goes next
    qh_memfreeshort(&qh, &curlong, &totlong);
  }
};

}  // namespace

Hull convexHull(const std::vector<Vertex>& points) {
  std::vector<coordT> coordinates;
  for (const Vertex& p : points) coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
  QhullRun run(coordinates);
  // Qhull's macros below use the names qh, facet, vertex and vertexp, so these variables cannot be
  // renamed.
  qhT* qh = &run.qh;
  Hull hull;
  std::set<std::pair<int, int>> edges;
  facetT* facet = nullptr;
  vertexT* vertex = nullptr;
  vertexT** vertexp = nullptr;
  FORALLfacets {
    ++hull.facets;
    std::vector<int> corners;
    FOREACHvertex_(facet->vertices) corners.push_back(qh_pointid(qh, vertex->point));
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const int p = corners[i], q = corners[(i + 1) % corners.size()];
      // Smaller index first, so the edge two neighbouring facets share enters the set once.
      edges.insert({std::min(p, q), std::max(p, q)});
    }
  }
  // Corners renumbered in the order of the points, keeping only those on the hull.
  std::vector<int> number(points.size(), -1);
  // Zero only marks a corner as used; the next loop overwrites it with the final index. If points
  // 0, 2 and 3 are used, they become 0, 1 and 2.
  for (const auto& [p, q] : edges) number[p] = number[q] = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (number[i] < 0) continue;
    number[i] = static_cast<int>(hull.figure.vertices.size());
    hull.figure.vertices.push_back(points[i]);
  }
  for (const auto& [p, q] : edges)
    hull.figure.edges.push_back({number[p], number[q], EdgeKind::unclassified, 1});
  return hull;
}

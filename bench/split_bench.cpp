// The split of a solid at its cut, and the volume measure of Form.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "geometry/measures.h"
#include "geometry/plane.h"
#include "geometry/section.h"
#include "geometry/split.h"
#include "model/fig_file.h"

namespace {

constexpr double tolerance = 0.05;

Solid sampleSolid(const char* file) {
  Solid solid;
  readFigFile(std::filesystem::path(VISTRANO_FIGURES) / file, solid, tolerance, {});
  return solid;
}

Vertex midpoint(const Vertex& p, const Vertex& q) {
  Vertex m;
  m.x = (p.x + q.x) / 2;
  m.y = (p.y + q.y) / 2;
  m.z = (p.z + q.z) / 2;
  return m;
}

// The plane through the midpoints of the first three edges at the first corner.
Solid cornerCut(const Solid& solid) {
  // Corner 0 is the one cut off. The plane needs three midpoints, so at least three edges must end
  // there; further ones are collected but not used.
  std::vector<Vertex> midpoints;
  for (const Edge& edge : solid.edges) {
    if (edge.v1 != 0 && edge.v2 != 0) continue;
    midpoints.push_back(midpoint(solid.vertices[edge.v1], solid.vertices[edge.v2]));
  }
  Solid section;
  planeFromPoints(midpoints[0], midpoints[1], midpoints[2], true, section);
  computeSection(section, solid, tolerance);
  return section;
}

// The plane has d = 0 and so holds the origin. Its normal has to be normalized first, as 0.09 +
// 0.25 + 0.64 = 0.98 is not yet length 1.
Solid cutThroughCentre(const Solid& solid) {
  Solid section;
  section.faces.push_back(Face{0.3, 0.5, 0.8, 0, {}});
  normalizePlane(section.faces.front());
  computeSection(section, solid, tolerance);
  return section;
}

void splitOf(benchmark::State& state, const Solid& solid, const Solid& section) {
  // One split before the timing makes sure that the loop measures a finished split and not an
  // early refusal.
  if (splitSolid(solid, section, tolerance).result != SplitResult::done) {
    state.SkipWithError("the cut does not split the solid");
    return;
  }
  for (auto _ : state) {
    SplitParts parts = splitSolid(solid, section, tolerance);
    benchmark::DoNotOptimize(parts);
  }
}

void BM_SplitCubeAtACorner(benchmark::State& state) {
  const Solid cube = sampleSolid("cube.fig");
  splitOf(state, cube, cornerCut(cube));
}
BENCHMARK(BM_SplitCubeAtACorner);

void BM_SplitDodecahedronThroughItsCentre(benchmark::State& state) {
  const Solid dodecahedron = sampleSolid("dodeca.fig");
  splitOf(state, dodecahedron, cutThroughCentre(dodecahedron));
}
BENCHMARK(BM_SplitDodecahedronThroughItsCentre);

// A prism over a regular polygon of 198 sides: 200 faces.
Solid prism200() {
  constexpr int sides = 198;
  Solid solid;
  // Corners 0 to 197 lie at z = -1 and 198 to 395 at z = 1, so corner k has its upper partner at
  // sides + k.
  for (const double z : {-1.0, 1.0}) {
    for (int k = 0; k < sides; ++k) {
      const double angle = 2 * std::numbers::pi * k / sides;
      Vertex v;
      v.x = std::cos(angle);
      v.y = std::sin(angle);
      v.z = z;
      solid.vertices.push_back(v);
    }
  }
  // Both normals point out of the solid, so d is the positive distance 1 from the origin.
  Face bottom{0, 0, -1, 1, {}}, top{0, 0, 1, 1, {}};
  for (int k = 0; k < sides; ++k) {
    // The last side joins corner 197 back to corner 0.
    const int next = (k + 1) % sides;
    // Each turn adds three edges, so e is 3k, and the rings below rely on the order of the three
    // pushes.
    const int e = static_cast<int>(solid.edges.size());
    solid.edges.push_back(Edge{k, next, EdgeKind::unclassified, 1});                  // e: bottom
    solid.edges.push_back(Edge{sides + k, sides + next, EdgeKind::unclassified, 1});  // e + 1: top
    solid.edges.push_back(Edge{k, sides + k, EdgeKind::unclassified, 1});             // e + 2: side
    bottom.ring.push_back(e);
    top.ring.push_back(e + 1);
    const double middle = 2 * std::numbers::pi * (k + 0.5) / sides;
    // The normal points to the middle of the side, and with corners on the unit circle the side
    // lies cos(pi / sides) from the axis. The ring runs round the rectangle: bottom, the next
    // side's upright, top, own upright. The next upright is (e + 3) + 2; for k = 197, e is 591 and
    // 596 % 594 gives 2, the first upright.
    solid.faces.push_back(Face{std::cos(middle),
                               std::sin(middle),
                               0,
                               std::cos(std::numbers::pi / sides),
                               {e, (e + 5) % (3 * sides), e + 1, e + 2}});
  }
  solid.faces.push_back(bottom);
  solid.faces.push_back(top);
  return solid;
}

void BM_MeasureVolumeOf200Faces(benchmark::State& state) {
  const Solid solid = prism200();
  for (auto _ : state) benchmark::DoNotOptimize(measureVolume(solid));
}
BENCHMARK(BM_MeasureVolumeOf200Faces);

}  // namespace

BENCHMARK_MAIN();

// The section's area along a family of cuts: 200 samples through the 252-corner sphere.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "geometry/area_function.h"
#include "geometry/plane.h"
#include "model/fig_file.h"

namespace {

constexpr double tolerance = 0.05;

Solid sphere() {
  Solid solid;
  readFigFile(std::filesystem::path(VISTRANO_FIGURES) / "sphere.fig", solid, tolerance, {});
  return solid;
}

// A plane through the centre, not along any symmetry of the sphere's corners, and a
// turn about a line in it.
Face obliquePlane() {
  Face plane{0.3, 0.5, 0.8, 0, {}};
  normalizePlane(plane);
  return plane;
}

void BM_AreaCurveOfAShiftThroughTheSphere(benchmark::State& state) {
  const Solid solid = sphere();
  const PlaneFamily family{obliquePlane(), {}};
  for (auto _ : state) {
    AreaCurve curve = areaCurve(solid, family, 200);
    benchmark::DoNotOptimize(curve);
  }
}
BENCHMARK(BM_AreaCurveOfAShiftThroughTheSphere)->Unit(benchmark::kMillisecond);

void BM_AreaCurveOfATurnInTheSphere(benchmark::State& state) {
  const Solid solid = sphere();
  Vertex centre, along;
  along.x = 0.5;
  along.y = -0.3;
  const PlaneFamily family{obliquePlane(), TurnAxis{centre, along}};
  for (auto _ : state) {
    AreaCurve curve = areaCurve(solid, family, 200);
    benchmark::DoNotOptimize(curve);
  }
}
BENCHMARK(BM_AreaCurveOfATurnInTheSphere)->Unit(benchmark::kMillisecond);

void BM_ExactVolumeOfTheSphereBySlices(benchmark::State& state) {
  const Solid solid = sphere();
  for (auto _ : state) benchmark::DoNotOptimize(exactAreaIntegral(solid, obliquePlane()));
}
BENCHMARK(BM_ExactVolumeOfTheSphereBySlices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

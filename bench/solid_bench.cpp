// Large solids: preparing a convex hull of 5,000 corners, and on a hull of 2,000 faces one
// Größe step, one cut with its drawing, and one point picked, on the real kernel and screen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "commands/ansicht/view_commands.h"
#include "commands/common/pick_on_solid.h"
#include "commands/common/scene_redraw.h"
#include "geometry/plane.h"
#include "headless_program.h"
#include "model/lists.h"
#include "model/preparation.h"
#include "sphere_hull.h"
#include "view/scene.h"
#include "view/section_update.h"

namespace {

Solid preparedHull(int corners) {
  Solid solid = convexHull(randomSpherePoints(corners, 7)).figure;
  if (!prepareFigSolid(solid, 0.05, nullptr)) std::abort();
  return solid;
}

// The program on a headless screen with a hull of 2,000 faces (1,002 corners) drawn and
// a cut through it.
struct Scene {
  Scene() {
    program.slots.workSolid = preparedHull(1002);
    program.slots.section.faces.push_back(Face{0.3, 0.2, 0.9, 0.3, {}});
    normalizePlane(program.slots.section.faces.front());
    if (!recomputeSection(program)) std::abort();
    projectScene(program);
    drawScene(program);
  }
  HeadlessProgram headless{""};
  Program& program = *headless.program;
};

void BM_PrepareHullOf5000Corners(benchmark::State& state) {
  const Solid figure = convexHull(randomSpherePoints(5000, 7)).figure;
  for (auto _ : state) {
    Solid solid;
    copySolid(solid, figure, Copy::whole);
    benchmark::DoNotOptimize(prepareFigSolid(solid, 0.05, nullptr));
  }
}
BENCHMARK(BM_PrepareHullOf5000Corners)->Unit(benchmark::kMillisecond);

void BM_SizeStepOn2000Faces(benchmark::State& state) {
  Scene scene;
  int direction = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(scaleScene(scene.program, direction));
    direction = -direction;
  }
}
BENCHMARK(BM_SizeStepOn2000Faces)->Unit(benchmark::kMillisecond);

void BM_CutWithDrawingOn2000Faces(benchmark::State& state) {
  Scene scene;
  Face& plane = scene.program.slots.section.faces.front();
  double shift = 0.01;
  for (auto _ : state) {
    eraseScene(scene.program);
    plane.d += shift;
    shift = -shift;
    benchmark::DoNotOptimize(recomputeSection(scene.program));
    drawScene(scene.program);
  }
}
BENCHMARK(BM_CutWithDrawingOn2000Faces)->Unit(benchmark::kMillisecond);

// A click on the corner farthest right, on the outline: accepted without a question.
void BM_PickOnSolidOf2000Faces(benchmark::State& state) {
  Scene scene;
  const Solid& solid = scene.program.slots.workSolid;
  const Vertex* right = &solid.vertices.front();
  for (const Vertex& v : solid.vertices) right = v.sx > right->sx ? &v : right;
  std::vector<Vertex> picked;
  for (auto _ : state) {
    picked.clear();
    benchmark::DoNotOptimize(pickOnSolid(scene.program, picked, {right->sx, right->sy}));
  }
  if (picked.size() != 1) state.SkipWithError("the corner was not picked");
}
BENCHMARK(BM_PickOnSolidOf2000Faces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

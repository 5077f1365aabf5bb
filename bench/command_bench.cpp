// The steps of the interactive commands at 640 x 480 on the real kernel and screen: one
// Bewegen step, one Drehen step, one Größe step, a turned family of 16 members.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "commands/ansicht/view_commands.h"
#include "commands/common/turning.h"
#include "commands/schnitt/area_graph.h"
#include "commands/schnitt/family_base.h"
#include "commands/schnitt/family_members.h"
#include "commands/schnitt/plane_steps.h"
#include "geometry/plane.h"
#include "headless_program.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

const char* const figures[] = {"cube.fig", "dodeca.fig"};

// A sample solid drawn with a cut through it.
void showSample(Program& program, const char* figure) {
  SolidSlots& slots = program.slots;
  readFigFile(std::filesystem::path(VISTRANO_FIGURES) / figure, slots.workSolid, 0.05, {});
  classifySolidEdges(slots.workSolid, program.view);
  drawSolid(program, slots.workSolid, pictureView);
  copySolid(slots.solidBackup, slots.workSolid, Copy::whole);
  slots.section.faces.assign(1, Face{0, 0, 1, 0.3, {}});
  recomputeSection(program);
  drawSolid(program, slots.section, pictureView);
}

// The program headless on the vga screen, with the sample drawn.
class Scene {
 public:
  explicit Scene(const char* figure) { showSample(*headless_.program, figure); }
  Program& program() { return *headless_.program; }

 private:
  HeadlessProgram headless_{""};
};

// Schar's graph of a shift through the 252-corner sphere: 200 samples and the breakpoints,
// the slices' sum and the volume computed, the axes, the curve and a mark at every
// twentieth sample drawn in the right view.
void BM_AreaGraphOfTheSphere(benchmark::State& state) {
  Scene scene("sphere.fig");
  Program& program = scene.program();
  Face start{0.3, 0.5, 0.8, 0, {}};
  normalizePlane(start);
  const PlaneFamily family{start, std::nullopt};
  for (auto _ : state) {
    AreaGraph graph = makeAreaGraph(program.slots.workSolid, family, 200);
    for (std::size_t i = 0; i < graph.curve.samples.size(); i += 20) {
      graph.members.push_back(graph.curve.samples[i]);
    }
    drawAreaGraph(program, graph);
    benchmark::DoNotOptimize(graph);
  }
}
BENCHMARK(BM_AreaGraphOfTheSphere)->Unit(benchmark::kMillisecond);

// A shift of the plane with its new section, and the solid drawn again, as each key of
// Bewegen ends; back and forth, so that the plane stays in the solid.
void BM_BewegenStep(benchmark::State& state) {
  Scene scene(figures[state.range(0)]);
  Program& program = scene.program();
  int direction = 1;
  for (auto _ : state) {
    stepCut(program, false, direction);
    drawSolid(program, program.slots.workSolid, pictureView);
    direction = -direction;
  }
}
BENCHMARK(BM_BewegenStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One turn of solid and cut together, erased and drawn again.
void BM_DrehenStep(benchmark::State& state) {
  Scene scene(figures[state.range(0)]);
  Program& program = scene.program();
  for (auto _ : state) {
    turnAboutX(program, std::sin(program.turn.turnStep), std::cos(program.turn.turnStep),
               {.withSolid = true, .view = pictureView, .redraw = true});
  }
}
BENCHMARK(BM_DrehenStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Solid and cut made larger and smaller in turn, each time erased and drawn again.
void BM_GroesseStep(benchmark::State& state) {
  Scene scene(figures[state.range(0)]);
  Program& program = scene.program();
  int direction = 1;
  for (auto _ : state) {
    scaleScene(program, direction);
    direction = -direction;
  }
}
BENCHMARK(BM_GroesseStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The cut turned about one of its sides: the cut and 15 members, each computed and drawn.
void BM_TurnedFamilyOf16(benchmark::State& state) {
  Scene scene(figures[0]);
  Program& program = scene.program();
  Solid& section = program.slots.section;
  const Solid start = section;
  const FamilyAxis axis{section.vertices[0], section.vertices[1]};
  std::size_t planes = 0;
  for (auto _ : state) {
    section = start;
    planes = generateFamily(program, axis).size();
  }
  state.counters["planes"] = static_cast<double>(planes);
}
BENCHMARK(BM_TurnedFamilyOf16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

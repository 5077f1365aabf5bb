// Building the net of a solid: the breadth-first tree and the unfolding face by face
// (face-on turns, placing, joining, drawing in the right-hand view), on the real kernel
// and screen. The short pauses between the turns pass on the script's virtual clock.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/ansicht/net_unfolding.h"
#include "headless_program.h"
#include "model/lists.h"
#include "program/transformations.h"
#include "test_solids.h"

namespace {

// The script of the net's program only lets time pass, for the pauses.
std::string waitingScript() {
  std::string script;
  for (int i = 0; i < 200; ++i) script += "wait 4000000000\n";
  return script;
}

void unfold(benchmark::State& state, const Solid& solid) {
  HeadlessProgram screen(waitingScript());
  Program& program = *screen.program;
  setScreenLayout(program);
  program.slots.workSolid = solid;
  NetCorners corners;
  for (auto _ : state) {
    unfoldNet(program, {}, corners, rightView);
    benchmark::DoNotOptimize(program.slots.netSolid.vertices.data());
  }
  releaseSolid(program.slots.netSolid);
}

void BM_NetOfCube(benchmark::State& state) {
  unfold(state, turned(cube(), 0.5, 0.7));
}
void BM_NetOfDodecahedron(benchmark::State& state) {
  unfold(state, turned(dodecahedron(), 0.5, 0.7));
}
void BM_NetOf100Faces(benchmark::State& state) {
  unfold(state, turned(regularPrism(98), 0.5, 0.7));
}
void BM_NetOf1000Faces(benchmark::State& state) {
  unfold(state, turned(regularPrism(998), 0.5, 0.7));
}
void BM_NetOf10000Faces(benchmark::State& state) {
  unfold(state, turned(regularPrism(9998), 0.5, 0.7));
}

}  // namespace

BENCHMARK(BM_NetOfCube)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetOfDodecahedron)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetOf100Faces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetOf1000Faces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetOf10000Faces)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

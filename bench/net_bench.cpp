// Building the net of a solid: the breadth-first tree and the unfolding face by face
// (face-on turns, placing, joining, drawing in the right-hand view), on the real kernel
// and screen. The short pauses between the turns pass on the script's virtual clock.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "commands/net_unfolding.h"
#include "gks/gks.h"
#include "model/lists.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "program/program.h"
#include "shell/layout.h"
#include "test_solids.h"

namespace {

// A program with the screen open whose script only lets time pass, for the pauses.
class NetScreen {
 public:
  NetScreen() {
    std::string script;
    for (int i = 0; i < 200; ++i) script += "wait 4000000000\n";
    platform_.display = std::make_unique<ScriptDisplay>(parseScript(script).script);
    program_ = std::make_unique<Program>(platform_);
    errors_ = openKernel(*program_);
    openScreen(*program_, false);
    setScreenLayout(*program_);
  }
  ~NetScreen() { gemergencyclosegks(); }
  NetScreen(const NetScreen&) = delete;
  NetScreen& operator=(const NetScreen&) = delete;
  Program& program() { return *program_; }

 private:
  Platform platform_;
  std::unique_ptr<Program> program_;
  FilePtr errors_;
};

void unfold(benchmark::State& state, const Solid& solid) {
  NetScreen screen;
  Program& program = screen.program();
  program.slots.workSolid = solid;
  NetCorners corners;
  for (auto _ : state) {
    unfoldNet(program, {}, corners, 19);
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

}  // namespace

BENCHMARK(BM_NetOfCube)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetOfDodecahedron)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetOf100Faces)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// The pages for handing out, written to a file on the real kernel: the cube's cut-out sheet
// (laid out and drawn) and the hyperbola lesson's picture, each as PDF and as SVG. The
// counters give the file's size in bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "commands/ansicht/sheet_page.h"
#include "commands/common/picture_page.h"
#include "commands/koerper/load_command.h"
#include "headless_program.h"
#include "shell/layout.h"

namespace {

namespace fs = std::filesystem;

// The program with the file loaded as Laden leaves it, its cut taken.
class Loaded {
 public:
  explicit Loaded(const char* name) : headless_("") {
    setScreenLayout(program());
    loadFile(program(), fs::path(VISTRANO_FIGURES) / name);
    if (!program().slots.section.faces.empty()) takeStoredCut(program(), false);
  }
  Program& program() { return *headless_.program; }

 private:
  HeadlessProgram headless_;
};

fs::path pageFile(const char* extension) {
  return fs::temp_directory_path() / (std::string("vistrano-page-bench") + extension);
}

void report(benchmark::State& state, const fs::path& file) {
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
  fs::remove(file);
}

void cubeSheet(benchmark::State& state, const char* extension) {
  Loaded cube("cube.fig");
  Program& program = cube.program();
  const fs::path file = pageFile(extension);
  for (auto _ : state) {
    const NetLayout net = layOutWorkNet(program, 0);
    const NetSheet sheet =
        layOutSheet(net.net, net.corners, program.view.pictureShape, {Paper::a4, 5.0, false});
    benchmark::DoNotOptimize(writeSheetPage(program, file, sheet, sheetTitle("cube", sheet.edge)));
  }
  report(state, file);
}

void hyperbolaPicture(benchmark::State& state, const char* extension) {
  Loaded lesson("hyperbel.p");
  const fs::path file = pageFile(extension);
  for (auto _ : state) {
    benchmark::DoNotOptimize(writePicturePage(lesson.program(), file, defaultPictureWidthCm));
  }
  report(state, file);
}

void BM_CubeSheetPdf(benchmark::State& state) {
  cubeSheet(state, ".pdf");
}
void BM_CubeSheetSvg(benchmark::State& state) {
  cubeSheet(state, ".svg");
}
void BM_HyperbolaPicturePdf(benchmark::State& state) {
  hyperbolaPicture(state, ".pdf");
}
void BM_HyperbolaPictureSvg(benchmark::State& state) {
  hyperbolaPicture(state, ".svg");
}

BENCHMARK(BM_CubeSheetPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubeSheetSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperbolaPicturePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HyperbolaPictureSvg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

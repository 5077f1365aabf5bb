// The raster work of the screen at 640 x 480 (and of the hires screen at 1280 x 960),
// through the kernel, and showing a frame in a window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "platform/png_snapshot.h"
#include "platform/window_display.h"
#include "shell/layout.h"
#include "workstations/workstation_types.h"

namespace {

// A kernel with the screen of a type open and the program's layout of transformations.
class Screen {
 public:
  explicit Screen(const char* type = "vga") {
    gopengks(nullptr, platform);
    Gdspsize size;
    ginqmaxdssize(type, &size);
    const double h = size.deviceY / size.deviceX;
    gopenws(1, "stdout", type);
    gsetwswindow(1, Glimit{0, 1, 0, h});
    gactivatews(1);
    for (const int tnr : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20}) {
      const TransformationLayout layout =
          tnr == 20 ? layoutOf(tnr, h, 0, 0) : layoutOf(tnr, h, 1.0 / 640, 1.0 / 480);
      gsetwindow(tnr, layout.window);
      gsetviewport(tnr, layout.viewport);
    }
    gsettextalign(Gtxalign{GAH_LEFT, GAV_HALF});
  }
  ~Screen() { gemergencyclosegks(); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Platform platform;
};

std::vector<Gpoint> zigzag(int segments) {
  std::vector<Gpoint> points;
  for (int i = 0; i <= segments; ++i) {
    points.push_back(Gpoint{-0.95 + 1.9 * i / segments, i % 2 == 0 ? -0.9 : 0.9});
  }
  return points;
}

std::vector<Gpoint> polygon(int corners, double radius) {
  std::vector<Gpoint> points;
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * std::acos(-1.0) * i / corners;
    points.push_back(Gpoint{radius * std::cos(a), radius * std::sin(a)});
  }
  return points;
}

void fill(std::span<const Gpoint> points, Gflinter style, int colour) {
  gsetfillintstye(style);
  gsetfillcolour(colour);
  gfillarea(points);
}

// A screen as the program shows it: frames, menu bar, entries, prompt lines, a cube with
// hidden edges and a hatched section.
void drawTypicalScene() {
  const std::vector<Gpoint> box = {{-1, 0.275}, {-1, -0.22}, {1, -0.22}, {1, 0.275}};
  const std::vector<Gpoint> inner = {
      {-0.84, -0.176}, {0.84, -0.176}, {0.84, 0.209}, {-0.84, 0.209}};
  const char* titles[] = {"Körper", "Schnitt", "Ansicht", "Extras", "Info"};
  gclearws(1, GALWAYS);
  gsettextcolour(2);
  for (int tnr = 2; tnr <= 12; ++tnr) {
    gselnormtran(tnr);
    fill(box, GHOLLOW, 3);
    fill(inner, GSOLID, tnr == 2 ? 2 : 0);
    gsettextcolour(tnr == 2 ? 0 : 2);
    gtext(Gpoint{-0.7, 0}, cp437(tnr <= 6 ? titles[tnr - 2] : "Erzeugen"));
  }
  gselnormtran(20);
  gsettextcolour(2);
  for (int line = 1; line <= 6; ++line) gtext(Gpoint{-1.8, 8.0 - line}, "Wähle 3 Punkte");
  gselnormtran(1);
  const std::vector<Gpoint> frame = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  fill(frame, GHOLLOW, 3);
  const std::vector<Gpoint> front = {
      {-0.5, -0.5}, {0.4, -0.5}, {0.4, 0.4}, {-0.5, 0.4}, {-0.5, -0.5}};
  const std::vector<Gpoint> back = {
      {-0.3, -0.3}, {0.6, -0.3}, {0.6, 0.6}, {-0.3, 0.6}, {-0.3, -0.3}};
  gsetlinecolour(1);
  gsetlinetype(1);
  gpolyline(front);
  gsetlinetype(2);
  gpolyline(back);
  gsetlinetype(1);
  for (std::size_t i = 0; i < 4; ++i) gpolyline(std::vector<Gpoint>{front[i], back[i]});
  const std::vector<Gpoint> section = {{-0.5, 0}, {0.4, -0.2}, {0.6, 0.3}, {-0.3, 0.5}};
  fill(section, GHATCH, 3);
}

void BM_ClearScreen(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    gclearws(1, GALWAYS);
    benchmark::DoNotOptimize(screen.platform.screen.pixels.data());
  }
}
BENCHMARK(BM_ClearScreen);

// 1000 short segments round a circle across the picture.
void BM_Polyline1000Segments(benchmark::State& state) {
  Screen screen;
  gselnormtran(1);
  std::vector<Gpoint> points = polygon(1000, 0.9);
  points.push_back(points.front());
  for (auto _ : state) gpolyline(points);
}
BENCHMARK(BM_Polyline1000Segments);

// The worst case: 1000 segments each across the whole height of the picture.
void BM_Polyline1000TallSegments(benchmark::State& state) {
  Screen screen;
  gselnormtran(1);
  const std::vector<Gpoint> points = zigzag(1000);
  for (auto _ : state) gpolyline(points);
}
BENCHMARK(BM_Polyline1000TallSegments);

void BM_FillPolygon(benchmark::State& state) {
  Screen screen;
  gselnormtran(1);
  const std::vector<Gpoint> points = polygon(12, 0.9);
  for (auto _ : state) fill(points, GSOLID, 3);
}
BENCHMARK(BM_FillPolygon);

void BM_Write80Characters(benchmark::State& state) {
  Screen screen;
  gselnormtran(0);
  const std::string text(80, 'W');
  for (auto _ : state) gtext(Gpoint{0, 0.3}, text);
}
BENCHMARK(BM_Write80Characters);

void BM_RedrawTypicalScene(benchmark::State& state, const char* type) {
  Screen screen(type);
  for (auto _ : state) drawTypicalScene();
}
BENCHMARK_CAPTURE(BM_RedrawTypicalScene, vga, "vga");
BENCHMARK_CAPTURE(BM_RedrawTypicalScene, hires, "hires");

// The window backend shows a changed screen: colours into the texture, scaled into the
// window, presented. Needs a display (run under xvfb-run without one).
void BM_PresentFrameInWindow(benchmark::State& state, const char* type) {
  Screen screen(type);
  drawTypicalScene();
  std::string error;
  std::unique_ptr<WindowDisplay> window = WindowDisplay::open(false, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  Platform& platform = screen.platform;
  const auto present = [&] {
    ++platform.screen.changes;
    window->waitForInput(platform, window->clockMs());
  };
  present();  // opens the window
  for (auto _ : state) present();
}
BENCHMARK_CAPTURE(BM_PresentFrameInWindow, vga, "vga");
BENCHMARK_CAPTURE(BM_PresentFrameInWindow, hires, "hires");

// The headless backend shows a frame only as a snapshot: the screen in its colours as a
// PNG file.
void BM_HeadlessSnapshot(benchmark::State& state) {
  Screen screen;
  drawTypicalScene();
  const std::string path =
      (std::filesystem::temp_directory_path() / "vistrano_bench_snapshot.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(writePngSnapshot(screen.platform.screen, path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_HeadlessSnapshot);

}  // namespace

BENCHMARK_MAIN();

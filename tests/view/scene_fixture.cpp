/*
 * Sets up a graphics kernel with a VGA screen held in memory and a trace in a temporary file, and
 * fills the program's slots with a turned cube and its section. Tests draw through program and
 * then read the result back, either as trace lines or as colour numbers of pixels. pixelOf and
 * pixel belong together: the first turns a picture position into the pixel coordinates that the
 * second takes.
 */
#include "scene_fixture.h"

#include <cmath>

#include "geometry/plane.h"
#include "screen_layout.h"
#include "test_solids.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

// The bundles and text attributes of the program's screen; the picture transformations
// come from its layout.
void layOutScreen(Program& program) {
  // In the GKS order of these flags, line type and width come from the bundles below, while line
  // colour and the text attributes are individual. Bundled text attributes would make the calls
  // for text colour, expansion and spacing below have no effect.
  gsetasf({GBUNDLED, GBUNDLED, GINDIVIDUAL, GBUNDLED, GBUNDLED, GINDIVIDUAL, GINDIVIDUAL,
           GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL});
  gsetcolourrep(1, 0, {1, 1, 1});
  // Colours 1 and 2 look the same, but the screen stores colour numbers, so tests can still tell
  // lines in 1 from letters in 2.
  gsetcolourrep(1, 1, {0, 0, 1});
  gsetcolourrep(1, 2, {0, 0, 1});
  gsetcolourrep(1, 3, {1, 0.4, 0});
  gsetcolourrep(1, 5, {0, 1, 0});
  gsetlinerep(1, 2, {1, 1.0, 1});
  gsetlinerep(1, 3, {2, 1.0, 2});
  gsetlinerep(1, 4, {1, 2.5, 1});
  gsetlinerep(1, 6, {1, 1.0, 0});
  gsetlinerep(1, 7, {3, 1.0, 2});
  setPictureTransformations(program);
  gsettextalign({GAH_CENTRE, GAV_HALF});
  gsettextcolour(2);
  gsetcharheight(0.5);
  gsetcharexp(0.6);
  gsetcharspace(0.1);
}

}  // namespace

// Gives the point the same position in space and in the picture, so it can be used without
// projecting it first.
Vertex pictureVertex(double sx, double sy) {
  Vertex v;
  v.x = sx;
  v.y = sy;
  v.sx = sx;
  v.sy = sy;
  return v;
}

void SceneTest::SetUp() {
  // A failed ASSERT in SetUp also keeps the test's body from running.
  ASSERT_NE(errors, nullptr);
  // The trace file is in place before the kernel opens, and the system removes it once it is
  // closed.
  platform.trace.file.reset(std::tmpfile());
  gopengks(errors.get(), platform);
  Gdspsize size;
  ASSERT_EQ(ginqmaxdssize("vga", &size), 0);
  const double h = size.deviceY / size.deviceX;
  gopenws(1, "stdout", "vga");
  gsetwswindow(1, {0, 1, 0, h});
  gactivatews(1);
  // The layout is filled in before layOutScreen, which derives the picture transformations from
  // it; workstation 1 must be open by then for its colours and line bundles.
  program.layout.screenAspect = h;
  program.layout.pixelWidth = 1.0 / 640;
  program.layout.pixelHeight = 1.0 / 480;
  program.view.pictureShape = pictureShapeOn(h);
  layOutScreen(program);

  program.slots.workSolid = turned(cube(), 0.5, 0.7);
  Solid& section = program.slots.section;
  section.faces.push_back(Face{0.3, 0.2, 0.9, 0.3, {}});
  // The squares of the plane's first three numbers add up to 0.94, not 1, so it is normalized
  // before the section is computed. The cube has to be in its slot by then as well.
  normalizePlane(section.faces.front());
  ASSERT_TRUE(recomputeSection(program));
}

// SetUp does not call this. A test calls it before drawing the slots, and again after changing
// program.view, on which the result depends.
void SceneTest::classify() {
  classifySolidEdges(program.slots.workSolid, program.view);
  classifySectionSides(program.slots.section, program.slots.workSolid, program.view,
                       program.pick.snapTolerance);
}

std::vector<std::string> SceneTest::traceLines() const {
  std::FILE* file = platform.trace.file.get();
  // Reading moves the position in the same stream the kernel writes to, so pending output is
  // flushed first and the position is put back to the end afterwards.
  std::fflush(file);
  std::rewind(file);
  std::vector<std::string> lines(1);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(c);
    }
  }
  // Each newline starts a further entry, so the last one is empty or an unfinished line. An empty
  // trace gives no lines.
  lines.pop_back();
  std::fseek(file, 0, SEEK_END);
  return lines;
}

std::map<int, int> SceneTest::colourCounts() const {
  std::map<int, int> counts;
  for (std::uint8_t p : platform.screen.pixels) ++counts[p];
  return counts;
}

std::pair<int, int> SceneTest::pixelOf(double x, double y) const {
  Glimit window, viewport;
  // Transformation 1 is used whatever is selected, so the result holds for the picture, not for
  // the side-by-side views.
  ginqnormtran(1, &window, &viewport);
  const double nx = viewport.xmin + (x - window.xmin) / (window.xmax - window.xmin) *
                                        (viewport.xmax - viewport.xmin);
  const double ny = viewport.ymin + (y - window.ymin) / (window.ymax - window.ymin) *
                                        (viewport.ymax - viewport.ymin);
  const ScreenMapping& m = platform.mapping;
  return {static_cast<int>(std::lround(m.scaleX * nx + m.offsetX)),
          static_cast<int>(std::lround(m.scaleY * ny + m.offsetY))};
}

int SceneTest::pixel(int x, int y) const {
  const Framebuffer& s = platform.screen;
  // y counts upwards from the bottom, but the rows are stored from the top: on a screen 480 high,
  // y = 0 reads row 479. Both coordinates must lie on the screen.
  return s.pixels[static_cast<std::size_t>((s.height - 1 - y) * s.width + x)];
}

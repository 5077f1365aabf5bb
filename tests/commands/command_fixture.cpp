/*
 * Puts the program into the state a command expects to find: solid and section computed,
 * classified, drawn and backed up in that order. The free functions reduce a solid or the screen
 * to plain vectors that tests can compare with ==.
 */
#include "command_fixture.h"

#include <filesystem>

#include "geometry/plane.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "program/transformations.h"
#include "test_solids.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

void CommandTest::start(const std::string& scriptText) {
  headless_.start(scriptText, {.withMenu = true});
}

void CommandTest::loadCube(bool withCut) {
  SolidSlots& s = slots();
  // A failed ASSERT leaves only loadCube, not the calling test, which then goes on with the slots
  // unprepared.
  ASSERT_TRUE(readFigFile(std::filesystem::path(VISTRANO_UPRIGHT) / "cube.fig", s.workSolid,
                          program().pick.snapTolerance, {}));
  s.workSolid = turned(s.workSolid, 0.5, 0.7);
  // drawSolid does not project, so the picture positions and edge kinds must be set here, after
  // the turn.
  classifySolidEdges(s.workSolid, program().view);
  drawSolid(program(), s.workSolid, pictureView);
  copySolid(s.solidBackup, s.workSolid, Copy::whole);
  copySolid(s.undoSolid, s.workSolid, Copy::whole);
  if (!withCut) return;
  // Only the plane is given; recomputeSection finds the polygon. The normal has a length of about
  // 0.97, hence the normalising first.
  s.section.faces.push_back(Face{0.3, 0.2, 0.9, 0.3, {}});
  normalizePlane(s.section.faces.front());
  ASSERT_TRUE(recomputeSection(program()));
  drawSolid(program(), s.section, pictureView);
  copySolid(s.sectionBackup, s.section, Copy::withoutEdges);
}

// Only records the choice; the test runs the command itself.
void CommandTest::choose(int menu, int entry) {
  program().shell.currentMenu = menu;
  program().shell.currentEntry = entry;
}

std::vector<double> coordinatesOf(const Solid& solid) {
  std::vector<double> values;
  for (const Vertex& v : solid.vertices) values.insert(values.end(), {v.x, v.y, v.z});
  for (const Face& f : solid.faces) values.insert(values.end(), {f.a, f.b, f.c, f.d});
  return values;
}

// Row by row from row 40 and column 130, one byte a pixel: a 640 by 480 screen gives 510 * 440 =
// 224400 bytes. The screen must be at least 130 wide.
std::vector<std::uint8_t> pictureArea(const Framebuffer& screen) {
  std::vector<std::uint8_t> pixels;
  for (int y = 40; y < screen.height; ++y) {
    const auto row = screen.pixels.begin() + y * screen.width;
    pixels.insert(pixels.end(), row + 130, row + screen.width);
  }
  return pixels;
}

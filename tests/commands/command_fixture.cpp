#include "command_fixture.h"

#include <filesystem>

#include "geometry/plane.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "shell/menu.h"
#include "test_solids.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

void CommandTest::start(const std::string& scriptText) {
  ScriptParse parsed = parseScript(scriptText);
  ASSERT_EQ(parsed.error, "");
  const bool mouse = parsed.script.mouse;
  // A second start in one test closes the kernel of the first before its screen goes.
  if (program_) gemergencyclosegks();
  program_.reset();
  platform_ = std::make_unique<Platform>();
  platform_->display = std::make_unique<ScriptDisplay>(std::move(parsed.script));
  program_ = std::make_unique<Program>(*platform_);
  errors_ = openKernel(*program_);
  ASSERT_TRUE(chooseWorkstation(*program_));
  setPictureTransformations(*program_);
  openWorkstations(*program_, false);
  program_->prompt.mousePresent = mouse;
  buildMenu(*program_);
}

void CommandTest::loadCube(bool withCut) {
  SolidSlots& s = program_->slots;
  ASSERT_EQ(readFigFile(std::filesystem::path(VISTRANO_UPRIGHT) / "cube.fig", s.workSolid,
                        program_->pick.snapTolerance, {}),
            0);
  s.workSolid = turned(s.workSolid, 0.5, 0.7);
  classifySolidEdges(s.workSolid, program_->view);
  drawSolid(*program_, s.workSolid, 1);
  copySolid(s.solidBackup, s.workSolid, Copy::whole);
  copySolid(s.undoSolid, s.workSolid, Copy::whole);
  if (!withCut) return;
  s.section.faces.push_back(Face{0.3, 0.2, 0.9, 0.3, {}});
  normalizePlane(s.section.faces.front());
  ASSERT_EQ(recomputeSection(*program_), 0);
  drawSolid(*program_, s.section, 1);
  copySolid(s.sectionBackup, s.section, Copy::withoutEdges);
}

void CommandTest::choose(int menu, int entry) {
  program_->shell.currentMenu = menu;
  program_->shell.currentEntry = entry;
}

void CommandTest::TearDown() {
  gemergencyclosegks();
}

std::vector<double> coordinatesOf(const Solid& solid) {
  std::vector<double> values;
  for (const Vertex& v : solid.vertices) values.insert(values.end(), {v.x, v.y, v.z});
  for (const Face& f : solid.faces) values.insert(values.end(), {f.a, f.b, f.c, f.d});
  return values;
}

std::vector<std::uint8_t> pictureArea(const Framebuffer& screen) {
  std::vector<std::uint8_t> pixels;
  for (int y = 40; y < screen.height; ++y) {
    const auto row = screen.pixels.begin() + y * screen.width;
    pixels.insert(pixels.end(), row + 130, row + screen.width);
  }
  return pixels;
}

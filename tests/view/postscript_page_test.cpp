/*
 * Checks how drawings are divided into pages of a PostScript file, and that writing the file
 * leaves the screen's drawing as it would be without it. A reference picture is taken before the
 * file is in use. Then each row opens the file, draws its steps, closes it and counts the pages in
 * its text, and wipes the screen for the next row.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program/transformations.h"
#include "scene_fixture.h"
#include "view/scene.h"
#include "view/writing_mark.h"

namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search goes on one character after each find, so overlapping finds count too: "aa" is
  // found twice in "aaa".
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(SceneTest, EverySolidBeginsAPostScriptPageAndItsSectionJoinsIt) {
  struct Step {
    bool section;
    int view;
  };
  struct Row {
    const char* name;
    std::vector<Step> steps;
    int pages;
  };
  // A file has one page even when nothing is drawn. A solid in view 1 or 18 begins a new page once
  // something is on the current one, while view 19 joins the page of view 18, so two pairs of
  // views make two pages.
  const std::vector<Row> rows = {
      {"nothing drawn", {}, 1},
      {"a solid", {{false, 1}}, 1},
      {"a solid twice", {{false, 1}, {false, 1}}, 2},
      {"a solid and its section", {{false, 1}, {true, 1}}, 1},
      {"a section alone, then a solid", {{true, 1}, {false, 1}}, 2},
      {"left and right views", {{false, 18}, {false, 19}, {true, 19}}, 1},
      {"two pairs of views", {{false, 18}, {false, 19}, {false, 18}, {false, 19}}, 2},
  };
  program.settings.showNames = true;
  classify();
  // Two references for the rows below: the screen before any drawing, and the screen with solid
  // and section drawn while no file is open.
  const std::vector<std::uint8_t> blank = platform.screen.pixels;
  drawSolid(program, program.slots.workSolid, pictureView);
  drawSolid(program, program.slots.section, pictureView);
  const std::vector<std::uint8_t> withoutWriting = platform.screen.pixels;
  eraseSolid(program, program.slots.section, pictureView);
  eraseSolid(program, program.slots.workSolid, pictureView);

  // The process number keeps test runs going on at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("vistrano_view_" + std::to_string(::getpid()) + ".va");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    gopenws(2, path.string(), "postscript");
    gsetwswindow(2, {0, 1, 0, 1});
    // gopenws opens the workstation in the kernel only. The program keeps its own record of it,
    // which the test has to set by hand.
    program.postscript.open = true;
    program.postscript.active = true;
    for (const Step& step : row.steps) {
      drawSolid(program, step.section ? program.slots.section : program.slots.workSolid, step.view);
    }
    // The file is read after the workstation is closed, when its last page has been written too.
    gclosews(2);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(count(text.str(), "copypage erasepage"), row.pages);
    if (!row.steps.empty()) {
      EXPECT_NE(text.str().find("(A)"), std::string::npos);
    }
    // The screen shows the drawing as without writing, and the writing mark, which stays
    // between drawings.
    if (std::string(row.name) == "a solid and its section") {
      // The mark is the one difference: with it the screen is unlike the reference, without it the
      // same. This check hangs on the row's name, so renaming the row would skip it.
      EXPECT_NE(platform.screen.pixels, withoutWriting);
      showWritingMark(program, false);
      EXPECT_EQ(platform.screen.pixels, withoutWriting);
    }
    // Everything is wiped in all three views, whatever the row drew; wiping what was not drawn
    // must leave no trace either. The mark is taken off last, before the comparison with blank.
    eraseSolid(program, program.slots.section, pictureView);
    eraseSolid(program, program.slots.workSolid, pictureView);
    for (int view : {18, 19}) {
      eraseSolid(program, program.slots.section, view);
      eraseSolid(program, program.slots.workSolid, view);
    }
    showWritingMark(program, false);
    EXPECT_EQ(platform.screen.pixels, blank);
  }
  std::filesystem::remove(path);
}

TEST_F(SceneTest, ASolidWithoutFacesWritesNothingToThePostScriptFile) {
  // Only vertices and edges are taken over; the list of faces stays empty.
  Solid faceless;
  faceless.vertices = program.slots.workSolid.vertices;
  faceless.edges = program.slots.workSolid.edges;
  program.settings.showNames = true;
  classify();
  const auto path = std::filesystem::temp_directory_path() /
                    ("vistrano_faceless_" + std::to_string(::getpid()) + ".va");
  // Returns the whole text of a file written with or without the faceless solid. Both runs use the
  // same path, so the text is read into memory before the next run opens it.
  auto written = [&](bool drawFaceless) {
    gopenws(2, path.string(), "postscript");
    gsetwswindow(2, {0, 1, 0, 1});
    program.postscript.open = true;
    program.postscript.active = true;
    if (drawFaceless) drawSolid(program, faceless, pictureView);
    gclosews(2);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  const std::vector<std::uint8_t> before = platform.screen.pixels;
  EXPECT_EQ(written(true), written(false));
  EXPECT_EQ(platform.screen.pixels, before);
  std::filesystem::remove(path);
}

// The PostScript file as a user of the real program meets it: /P, Alt-P and the drawings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file_text.h"
#include "ghostscript.h"
#include "postscript_expected.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

int count(const std::string& text, const std::string& what) {
  int n = 0;
  // Steps on by one character rather than by the length of the match, so overlapping matches count
  // too.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Runs the program with /P in a fresh directory holding the sample cube.
struct PostScriptRun {
  // Only prepares the directory and the settings. The program starts in run(), which lets a test
  // change the directory in between.
  explicit PostScriptRun(const std::string& script) {
    setup.workDir = freshDirectory("postscript");
    fs::copy_file(fs::path(VISTRANO_FIGURES) / "cube.fig", setup.workDir / "cube.fig");
    setup.args = {"/P"};
    setup.script = "mouse off\nkey Space\n" + script;
  }
  // Takes re.va and the page images with it, so a test has to read them while this object lives.
  ~PostScriptRun() { fs::remove_all(setup.workDir); }

  ProgramRun run() { return runProgram(setup); }
  fs::path file() const { return setup.workDir / "re.va"; }

  ProgramSetup setup;
};

TEST(PostScriptProgram, WithoutAltPTheFileHoldsOneEmptyPage) {
  PostScriptRun ps("wait 300\n");
  const ProgramRun run = ps.run();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // /P alone opens the file, but the solid is not drawn into it without Alt-P; what follows the
  // start-up lines is the page end that closing writes.
  EXPECT_EQ(readText(ps.file()), opening + startUp + pageEnd);
  const GhostscriptRun gs = checkPostScript(ps.file());
  EXPECT_EQ(gs.exitCode, 0) << gs.output;
}

// Körper > Laden twice with writing on: each drawing of the solid begins a page.
TEST(PostScriptProgram, TwoDrawingsGiveTwoPages) {
  const std::string load = "key l\nkey Return\nwait 300\n";
  PostScriptRun ps("key Alt-P\nwait 300\n" + load + load);
  const ProgramRun run = ps.run();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(std::count(run.trace.begin(), run.trace.end(), "bell"), 2);
  const std::string text = readText(ps.file());
  ASSERT_TRUE(text.starts_with(opening + startUp));
  // Two page ends and not three: the first drawing uses the page still empty from start-up, the
  // second load ends that page, and closing ends the last one.
  EXPECT_EQ(count(text, pageEnd), 2);
  EXPECT_TRUE(text.ends_with(pageEnd));

  const fs::path pages = ps.setup.workDir / "page%d.png";
  const GhostscriptRun gs = renderPostScript(ps.file(), pages.string());
  ASSERT_EQ(gs.exitCode, 0) << gs.output;
  for (const char* page : {"page1.png", "page2.png"}) {
    SCOPED_TRACE(page);
    const Snapshot image = readSnapshot(ps.setup.workDir / page);
    ASSERT_GT(image.width, 0);
    int ink = 0;
    for (int y = 0; y < image.height; ++y) {
      // The comparison adds 0 or 1, so ink is the number of pixels darker than mid-grey.
      for (int x = 0; x < image.width; ++x) ink += brightness(image, x, y) < 128;
    }
    EXPECT_GT(ink, 500) << "the cube's edges";
  }
  EXPECT_FALSE(fs::exists(ps.setup.workDir / "page3.png"));
}

TEST(PostScriptProgram, AFileThatCannotBeWrittenLeavesTheProgramWithoutPostScript) {
  struct Row {
    const char* name;
    void (*block)(const fs::path& file);
  };
  const Row rows[] = {
      {"a directory in its place", [](const fs::path& file) { fs::create_directory(file); }},
      {"write-protected",
       [](const fs::path& file) {
         std::ofstream(file) << "old";
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.name[0] == 'w' && ::geteuid() == 0) continue;  // root writes anyway
    PostScriptRun ps("key Alt-P\nwait 300\nkey l\nkey Return\nwait 300\n");
    // Has to come after the constructor, which creates the directory, and before run(), which
    // tries to open the file.
    row.block(ps.file());
    const ProgramRun run = ps.run();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Openen van postcript file mislukt!\n");
    // No bell rings for the load without a PostScript file, while the two loads above go with two.
    EXPECT_EQ(std::count(run.trace.begin(), run.trace.end(), "bell"), 0);
    EXPECT_FALSE(traceWith(run, "Laden").empty()) << "the menu came up";
  }
}

// The blue pixels of the PostScript mark's corner, inside the picture frame's top right.
int markPixels(const fs::path& shot) {
  const Snapshot image = readSnapshot(shot);
  int blue = 0;
  for (const Rgb pixel : regionOf(image, 620, 39, 636, 55)) blue += pixel == Rgb{0, 0, 255};
  return blue;
}

// While Alt-P has writing on, the mark stands in the picture's corner between drawings
// too, and the prompt says "PostScript an" or "aus" while the menu waits; the file never
// gets the mark.
TEST(PostScriptProgram, TheMarkShowsWhileWritingIsOn) {
  PostScriptRun ps("");
  const auto shot = [&](const char* name) {
    return "snapshot " + (ps.setup.workDir / name).string() + "\n";
  };
  ps.setup.script += shot("off.png") + "key Alt-P\nwait 300\n" + shot("on.png") +
                     "key l\nkey Return\nwait 300\n" + shot("loaded.png") +
                     "key Alt-P\nwait 300\n" + shot("stopped.png");
  const ProgramRun run = ps.run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const int mark = markPixels(ps.setup.workDir / "on.png");
  EXPECT_GT(mark, 0);
  EXPECT_EQ(markPixels(ps.setup.workDir / "off.png"), 0);
  EXPECT_EQ(markPixels(ps.setup.workDir / "loaded.png"), mark);
  EXPECT_EQ(markPixels(ps.setup.workDir / "stopped.png"), 0);
  EXPECT_EQ(traceWith(run, "text 20 -1.8 7 2 \"PostScript an\"").size(), 1u);
  EXPECT_EQ(traceWith(run, "text 20 -1.8 7 2 \"PostScript aus\"").size(), 1u);
  const std::string text = readText(ps.file());
  EXPECT_EQ(count(text, pageEnd), 1);
  EXPECT_EQ(count(text, "eofill"), 0) << "the cube has no filled area, the mark is not there";
}

}  // namespace

// The pages of re.va as the real program writes them: with writing on, every page that
// holds the solid also holds its cut, whatever command drew them, in Parallel and Zentral.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "postscript_expected.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// What one page draws: lines in the ink of the solid (colour 1), and lines or fills in
// the colour of the section (3). The colour set last stays set across pages.
struct Page {
  bool solid = false;
  bool cut = false;
};

std::vector<Page> pagesOf(const std::string& text) {
  std::vector<Page> pages(1);
  int colour = -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line + "\n" == pageEnd) {
      pages.emplace_back();
    } else if (line.ends_with(" SC")) {
      colour = std::stoi(line);
    } else if (line == "s" || line == "eofill" || line.ends_with("streepjes")) {
      pages.back().solid |= colour == 1;
      pages.back().cut |= colour == 3;
    }
  }
  return pages;
}

// The lesson sechseck (the cube with a regular hexagon as its cut), loaded with its cut
// while writing is on, in Zentral when asked; then the command's keys.
ProgramRun runLesson(const std::string& command, bool central, const fs::path& dir) {
  fs::copy_file(fs::path(VISTRANO_FIGURES) / "sechseck.p", dir / "sechseck.p");
  ProgramSetup setup;
  setup.workDir = dir;
  setup.args = {"/P"};
  const std::string zentral = central ? "key Right\nkey Right\nkey z\nkey Left\nkey Left\n" : "";
  // The end of the script ends the program as a closed window does, re.va closed.
  setup.script = "mouse off\nkey Space\nkey Alt-P\nwait 300\n" + zentral +
                 "key l\nkey Return\nkey j\n" + command;
  return runProgram(setup);
}

TEST(PostScriptPages, EveryPageWithTheSolidHoldsItsCut) {
  struct Row {
    const char* name;
    std::string keys;  // from the Körper menu after loading
  };
  const std::string ansicht = "key Right\nkey Right\n";
  const std::string schnitt = "key Right\n";
  const std::string extras = "key Left\nkey Left\n";
  const Row rows[] = {
      {"Laden", ""},
      {"Parallel", ansicht + "key p\n"},
      {"Zentral", ansicht + "key z\nkey Up\nkey Return\n"},
      {"Größe", ansicht + "key g\nkey Up\nkey Down\nkey Return\n"},
      {"Größe Undo", ansicht + "key g\nkey Up\nkey Esc\n"},
      {"Drehen", ansicht + "key d\nkey Left\nkey Up\nkey Return\n"},
      {"Drehen Undo", ansicht + "key d\nkey Left\nkey Esc\n"},
      {"Bewegen", schnitt + "key b\nkey v\nkey s\nkey r\nkey Left\nkey Return\n"},
      {"Bewegen Fixieren", schnitt + "key b\nkey f\nwait 300\nkey v\nkey v\nkey Return\n"},
      {"Bewegen Undo", schnitt + "key b\nkey v\nkey Esc\n"},
      {"Schar", schnitt + "key s\nkey v\nwait 200\nkey Esc\n"},
      {"Form", schnitt + "key f\nkey End\nkey Return\n"},
      {"Körpernetz", ansicht + "key k\nkey Return\nkey j\nwait 100000\nkey Return\n"},
      {"Schraffur", extras + "key Down\nkey Return\n"},
      {"Kanten", extras + "key Down\nkey Down\nkey Return\n"},
      {"Massiv", extras + "key m\n"},
      {"Namen", extras + "key n\n"},
      {"Info", "key Left\nkey i\nkey x\n"},
  };
  for (const bool central : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + (central ? " in Zentral" : " in Parallel"));
      ScratchDir dir("pages");
      const ProgramRun run = runLesson(row.keys, central, dir.path);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      const std::vector<Page> pages = pagesOf(readText(dir.path / "re.va"));
      int withSolid = 0;
      for (std::size_t page = 0; page < pages.size(); ++page) {
        if (!pages[page].solid) continue;
        ++withSolid;
        EXPECT_TRUE(pages[page].cut) << "page " << page + 1 << " of " << pages.size();
      }
      EXPECT_GE(withSolid, 1);
    }
  }
}

}  // namespace

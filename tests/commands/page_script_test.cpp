// The pages to hand out as the user makes them in the running program: Körper > PDF/SVG
// and the Bastelbogen from the net view's D, by keys and by mouse; the files written, their
// page sizes and the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "page_tools.h"
#include "program_session.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

constexpr double pointsPerCm = 72 / 2.54;

struct PageRun {
  std::string name;
  bool mouse;
  std::string script;  // after the cube is loaded
  std::string stem;    // the pages written
  double width;        // of the page in cm, or 0 for A4
};

// Line n of the prompt area as the mouse clicks it.
std::string clickLine(int line) {
  return "click 20 -1.2 " + std::to_string(8 - line + 0.25) + "\n";
}

const std::string netByKeys = "key a\nkey k\nkey Return\nkey j\nwait 100000\nkey Return\n";
const std::string netByMouse =
    "click 4 0 0\nclick 12 0 0\nclick 1 0.05 0.05\nclick 20 -1.1 2.25\nwait 100000\n" +
    clickLine(7);

}  // namespace

TEST(PageScript, BothPagesAreWrittenNamedLikeTheWorkAndTraced) {
  const PageRun runs[] = {
      {"picture by keys", false, "key p\ntype 8\nkey Return\nkey Return\n", "cube", 8},
      {"picture by mouse, default width", true,
       "click 2 0 0\nclick 11 0 0\n" + clickLine(7) + clickLine(7), "cube", 12},
      {"sheet by keys", false, netByKeys + "key D\nkey B\nkey Return\nkey Return\nkey Return\n",
       "cube-bogen", 0},
      {"sheet by mouse", true,
       netByMouse + clickLine(7) + clickLine(4) + clickLine(7) + clickLine(7) + clickLine(8),
       "cube-bogen", 0},
  };
  for (const PageRun& run : runs) {
    SCOPED_TRACE(run.name);
    ProgramSession session;
    session.setup.env["LANG"] = "de_DE.UTF-8";
    session.writeWork("cube.p", cube(), std::nullopt);
    const ProgramRun& result = session.start(loadFirstFile(run.mouse, false) + run.script);
    const fs::path pdf = session.dir / (run.stem + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(fs::exists(session.dir / (run.stem + ".svg")));
    EXPECT_EQ(countWith(result, "page " + run.stem + ".pdf"), 1);
    EXPECT_EQ(countWith(result, "page " + run.stem + ".svg"), 1);
    const PageSize size = pdfPageSize(pdf);
    if (run.width > 0) {
      EXPECT_NEAR(size.width, run.width * pointsPerCm, 0.5);
    } else {
      EXPECT_NEAR(size.width, 595.3, 1);
      EXPECT_NEAR(size.height, 841.9, 1);
    }
  }
}

TEST(PageScript, ALongNameIsShownWholeOnTheConfirmation) {
  struct LongName {
    std::string name;
    std::string line3, line4;
  };
  const LongName names[] = {
      {"Würfel mit Schnitt für die Klasse 10b", "Würfel mit Schnitt", "für die Klasse 10b"},
      {"Wuerfel_mit_Schnitt_fuer_Klasse_10b", "Wuerfel_mit_Schnitt_", "fuer_Klasse_10b"},
  };
  for (const LongName& name : names) {
    SCOPED_TRACE(name.name);
    ProgramSession session;
    session.writeWork(name.name + ".p", cube(), std::nullopt);
    const ProgramRun& result =
        session.start(loadFirstFile(false, false) + "key p\nkey Return\nkey Return\n");
    EXPECT_TRUE(fs::exists(session.dir / (name.name + ".pdf")));
    expectInOrder(
        result, {"text 20 -1.8 5 2 \"" + name.line3 + "\"",
                 "text 20 -1.8 4 2 \"" + name.line4 + "\"", "text 20 -1.8 3 2 \".pdf und .svg\""});
  }
}

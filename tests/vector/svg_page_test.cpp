// The program's own SVG writer on the real kernel beside cairo's: a valid SVG document of
// the viewport's size in millimetres, lengths true in its own units, and rendered by
// librsvg its drawing where cairo's page has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "page_tools.h"
#include "platform/cp437.h"
#include "scoped_directory.h"
#include "snapshot.h"
#include "vector/svg_workstation.h"
#include "vector/vector_workstation.h"

namespace {

namespace fs = std::filesystem;

constexpr int ownWs = 3;
constexpr int cairoWs = 4;
constexpr double pointsPerCm = 72 / 2.54;

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The kernel with two page types: the program's own SVG writer and cairo's.
class SvgPageTest : public testing::Test {
 protected:
  void SetUp() override {
    errors_ = std::tmpfile();
    ASSERT_NE(errors_, nullptr);
    WorkstationTypes types;
    types.types.push_back(WorkstationType{
        "own", false, 17, vectorDisplaySize,
        [](std::string_view connection) { return openSvgWorkstation(connection); }});
    types.types.push_back(
        WorkstationType{"cairo", false, 17, vectorDisplaySize, [](std::string_view connection) {
                          return openVectorWorkstation(connection, VectorFormat::svg);
                        }});
    gopengks(errors_, types);
  }
  void TearDown() override {
    gemergencyclosegks();
    std::fclose(errors_);
  }

  // Both pages, 10 cm wide and 5 cm high, world coordinates in centimetres: the drawing
  // on each at once.
  void drawPages(const std::function<void()>& draw) {
    gopenws(ownWs, "own.svg", "own");
    gopenws(cairoWs, "cairo.svg", "cairo");
    for (const int ws : {ownWs, cairoWs}) {
      gsetwswindow(ws, {0, 1, 0, 0.5});
      gsetwsviewport(ws, {0, 0.1, 0, 0.05});
      gsetcolourrep(ws, 1, {0, 0, 0});
      gsetcolourrep(ws, 2, {1, 0, 0});
      gsetcolourrep(ws, 3, {0, 0.5, 1});
      gactivatews(ws);
    }
    gsetwindow(1, {0, 10, 0, 5});
    gsetviewport(1, {0, 1, 0, 0.5});
    gselnormtran(1);
    draw();
    for (const int ws : {ownWs, cairoWs}) {
      gdeactivatews(ws);
      gclosews(ws);
    }
  }

  ScopedDirectory dir{"svg"};

 private:
  std::FILE* errors_ = nullptr;
};

void solidEdge() {
  gsetlinecolour(1);
  gpolyline(std::array<Gpoint, 2>{Gpoint{1, 1}, {6, 1}});
}

TEST_F(SvgPageTest, PageIsValidSvgOfTheViewportsSizeInMillimetresWithTrueLengths) {
  drawPages([] {
    solidEdge();
    gsettextalign({GAH_CENTRE, GAV_HALF});
    gtext({5, 3}, cp437("Maße & <Kanten>"));
  });
  const ToolRun lint = runTool({"xmllint", "--noout", "own.svg"});
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  const ToolRun render = runTool({"rsvg-convert", "own.svg", "-o", "own.png"});
  ASSERT_EQ(render.exitCode, 0) << render.output;
  const std::string svg = fileText("own.svg");
  EXPECT_NE(svg.find("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 283.465 141.732\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("font-family=\"DejaVu Sans, sans-serif\""), std::string::npos);
  EXPECT_NE(svg.find(">Maße &amp; &lt;Kanten&gt;</text>"), std::string::npos) << svg;
  std::smatch line;
  const std::regex points(R"(<polyline points="([-\d.]+),([-\d.]+) ([-\d.]+),([-\d.]+)\")");
  ASSERT_TRUE(std::regex_search(svg, line, points)) << svg;
  const double length =
      std::hypot(std::stod(line[3]) - std::stod(line[1]), std::stod(line[4]) - std::stod(line[2]));
  EXPECT_NEAR(length, 5 * pointsPerCm, 0.002);
}

// The pixels of a rendering with ink, row by row from the top: dark ones, more than half
// covered, and faint ones, touched at all. Lines on the edge of a pixel fall on either
// side of half in one rendering or another.
struct Ink {
  int width = 0;
  std::vector<bool> dark;
  std::vector<bool> faint;
};

// The ink of a page as rsvg-convert renders it on white at 200 pixels an inch.
Ink inkOf(const std::string& svg) {
  const std::string png = svg + ".png";
  const ToolRun render =
      runTool({"rsvg-convert", "-b", "white", "-d", "200", "-p", "200", svg, "-o", png});
  EXPECT_EQ(render.exitCode, 0) << render.output;
  const Snapshot shot = readSnapshot(png);
  EXPECT_NEAR(shot.width, 787, 1);
  Ink ink{shot.width, {}, {}};
  for (const Rgb p : shot.pixels) {
    ink.dark.push_back(std::min({p.r, p.g, p.b}) < 128);
    ink.faint.push_back(std::min({p.r, p.g, p.b}) < 224);
  }
  return ink;
}

// The dark pixels of one rendering with no ink of the other within 2 pixels.
int strayPixels(const Ink& ink, const Ink& other) {
  const int width = ink.width;
  const int height = static_cast<int>(ink.dark.size()) / width;
  int stray = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!ink.dark[static_cast<std::size_t>(y * width + x)]) continue;
      bool near = false;
      for (int v = std::max(0, y - 2); v <= std::min(height - 1, y + 2) && !near; ++v) {
        for (int u = std::max(0, x - 2); u <= std::min(width - 1, x + 2) && !near; ++u) {
          near = other.faint[static_cast<std::size_t>(v * width + u)];
        }
      }
      stray += near ? 0 : 1;
    }
  }
  return stray;
}

struct Scene {
  const char* name;
  std::function<void()> draw;
};

const Scene scenes[] = {
    {"line types and widths",
     [] {
       for (int type = 1; type <= 4; ++type) {
         const double y = type;
         gsetlinetype(type);
         gsetlinewidth(y);
         gsetlinecolour(type % 2 + 1);
         gpolyline(std::array<Gpoint, 3>{Gpoint{0.5, y}, {4, y + 0.5}, {9, y - 0.3}});
       }
     }},
    {"solid, hollow and hatched areas",
     [] {
       gsetfillcolour(3);
       gsetfillintstye(GSOLID);
       gfillarea(std::array<Gpoint, 3>{Gpoint{0.5, 0.5}, {2, 4.5}, {3, 1}});
       gsetfillintstye(GHOLLOW);
       gfillarea(std::array<Gpoint, 4>{Gpoint{3.5, 0.5}, {4.5, 0.5}, {4.5, 4.5}, {3.5, 4.5}});
       gsetfillintstye(GHATCH);
       for (int style = 0; style < 4; ++style) {
         gsetfillstyle(style);
         gsetfillcolour(style % 2 + 1);
         const double x = 5 + 1.2 * style;
         gfillarea(std::array<Gpoint, 3>{Gpoint{x, 0.5}, {x + 1, 0.5}, {x + 0.5, 4.5}});
       }
     }},
    {"markers",
     [] {
       for (int type = 1; type <= 5; ++type) {
         gsetmarkertype(type);
         gsetmarkersize(type);
         gsetmarkercolour(type % 2 + 1);
         gpolymarker(std::array<Gpoint, 2>{Gpoint{1.6 * type, 1.5}, {1.6 * type, 3.5}});
       }
     }},
    {"texts by their alignment",
     [] {
       gsetcharheight(0.4);
       const std::array<Gtxalign, 6> aligns = {
           Gtxalign{GAH_LEFT, GAV_BASE}, {GAH_CENTRE, GAV_HALF},   {GAH_RIGHT, GAV_TOP},
           Gtxalign{GAH_LEFT, GAV_CAP},  {GAH_CENTRE, GAV_BOTTOM}, {GAH_RIGHT, GAV_BASE}};
       for (std::size_t i = 0; i < aligns.size(); ++i) {
         gsettextalign(aligns[i]);
         gsettextcolour(static_cast<int>(i % 2) + 1);
         gtext({i < 3 ? 3.0 : 7.0, 4.2 - static_cast<double>(i % 3) * 1.5}, cp437("Würfel Ag"));
       }
       // librsvg anchors a text scaled across at its unscaled width: only left here.
       gsettextalign({GAH_LEFT, GAV_BASE});
       gsetcharexp(0.6);
       gtext({5, 0.4}, "schmal");
     }},
    {"clipped to the transformation's viewport",
     [] {
       gsetviewport(1, {0.2, 0.8, 0.1, 0.4});
       gsetwindow(1, {0, 6, 0, 3});
       gselnormtran(1);
       gpolyline(std::array<Gpoint, 2>{Gpoint{-2, -1}, {8, 4}});
       gsetfillintstye(GHATCH);
       gfillarea(std::array<Gpoint, 4>{Gpoint{4, -1}, {8, -1}, {8, 2}, {4, 2}});
     }},
};

TEST_F(SvgPageTest, RenderedPageHasItsInkWhereCairosPageHasIt) {
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    drawPages(scene.draw);
    const Ink own = inkOf("own.svg");
    const Ink cairo = inkOf("cairo.svg");

    ASSERT_EQ(own.dark.size(), cairo.dark.size());
    const auto inked = std::ranges::count(own.dark, true);
    ASSERT_GT(inked, 200);
    ASSERT_LT(inked, std::ssize(own.dark) / 4);
    EXPECT_EQ(strayPixels(own, cairo), 0);
    EXPECT_EQ(strayPixels(cairo, own), 0);
  }
}

TEST_F(SvgPageTest, PageInAFolderThatIsNotThereDoesNotOpen) {
  gopenws(ownWs, (dir.path() / "missing" / "page.svg").string(), "own");
  std::vector<int> open;
  ginqopenws(&open);
  EXPECT_TRUE(open.empty());
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

}  // namespace

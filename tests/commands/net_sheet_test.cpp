// The cut-out sheet of the net of every sample solid and lesson (with its cut), as the
// sheet page lays it out: one tab per pair of joined edges (E - F + 1), no tab over a face
// or a tab, no face over a face, the longest edge at the asked length, everything inside
// the margins, and the trace's pieces meeting at the folds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/ansicht/net_layout.h"
#include "commands/ansicht/sheet_page.h"
#include "geometry/face_tree.h"
#include "geometry/net_sheet.h"
#include "geometry/section.h"
#include "model/fig_file.h"
#include "model/work_file.h"
#include "program/program.h"
#include "sample_files.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

constexpr double tolerance = 0.05;
// The picture shape of the VGA screen: the net's y is not its x.
constexpr double vgaShape = 0.8 / (0.75 - 0.055);
constexpr double eps = 1e-7;

struct Sample {
  std::string name;
  Solid solid;
  Solid cut;
};

std::vector<Sample> everySample() {
  std::vector<Sample> samples;
  for (const fs::path& file : sampleSolidFiles(VISTRANO_FIGURES)) {
    Sample sample{file.stem().string(), {}, {}};
    EXPECT_TRUE(readFigFile(file, sample.solid, tolerance, {})) << file;
    samples.push_back(std::move(sample));
  }
  for (const fs::path& file : lessonFiles(VISTRANO_FIGURES)) {
    Sample sample{file.stem().string(), {}, {}};
    EXPECT_TRUE(readWorkFile(file, sample.solid, sample.cut)) << file;
    EXPECT_TRUE(computeSection(sample.cut, sample.solid, tolerance)) << file;
    samples.push_back(std::move(sample));
  }
  return samples;
}

// The net of the solid around its face at index middle, as the sheet page lays it out.
NetLayout netOf(Solid& solid, const Solid& cut, int middle, bool names) {
  std::rotate(solid.faces.begin(), solid.faces.begin() + middle, solid.faces.begin() + middle + 1);
  ViewState view;
  view.pictureShape = vgaShape;
  const NetTrace trace = traceOnFaces(cut, solid, tolerance);
  return layOutNet(buildFaceTree(solid), NetSource{solid, trace, names}, view);
}

// Convex polygons overlap when no side of either has the other on its outer side.
bool separates(const SheetPolygon& p, const SheetPolygon& q) {
  double turn = 0;
  for (std::size_t i = 0; i < p.size(); ++i) turn += cross({0, 0}, p[i], p[(i + 1) % p.size()]);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const SheetPoint a = p[i], b = p[(i + 1) % p.size()];
    const double length = distance(a, b);
    if (length > 0 && std::ranges::all_of(q, [&](SheetPoint x) {
          return (turn > 0 ? 1 : -1) * cross(a, b, x) / length < eps;
        })) {
      return true;
    }
  }
  return false;
}
bool overlap(const SheetPolygon& p, const SheetPolygon& q) {
  return !separates(p, q) && !separates(q, p);
}

double distanceToSegment(SheetPoint p, SheetPoint a, SheetPoint b) {
  const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  const double t =
      std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2, 0.0, 1.0);
  return distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

bool inside(SheetPoint p, const NetSheet& sheet) {
  return p.x >= sheetMarginCm - eps && p.x <= sheet.pageWidth - sheetMarginCm + eps &&
         p.y >= sheetMarginCm - eps && p.y <= sheet.pageHeight - sheetMarginCm - titleBandCm + eps;
}

void expectSheetOf(const Solid& solid, const NetSheet& sheet, double edge) {
  // One tab for each pair of joined edges: E - F + 1.
  const std::size_t pairs = solid.edges.size() - solid.faces.size() + 1;
  EXPECT_EQ(sheet.pairs.size(), pairs);
  ASSERT_EQ(sheet.tabs.size(), pairs);
  for (std::size_t t = 0; t < sheet.tabs.size(); ++t) EXPECT_EQ(sheet.tabs[t].pair, int(t));
  // Faces, tabs: nothing over anything else.
  std::vector<SheetPolygon> all = sheet.faces;
  for (const GlueTab& tab : sheet.tabs) all.push_back(tab.corners);
  int overlaps = 0;
  for (std::size_t p = 0; p < all.size(); ++p) {
    for (std::size_t q = p + 1; q < all.size(); ++q) {
      if (overlap(all[p], all[q])) ++overlaps;
    }
  }
  EXPECT_EQ(overlaps, 0);
  // The longest edge of a face is the edge asked for.
  double longest = 0;
  for (const SheetPolygon& face : sheet.faces) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      longest = std::max(longest, distance(face[i], face[(i + 1) % face.size()]));
    }
  }
  EXPECT_NEAR(longest, edge, 1e-9 * edge);
  for (const SheetPolygon& polygon : all) {
    for (const SheetPoint p : polygon) EXPECT_TRUE(inside(p, sheet)) << p.x << " " << p.y;
  }
  EXPECT_TRUE(inside({sheet.title.x, sheet.title.y - titleBandCm + 0.6}, sheet));
  // A trace corner on a fold is a corner of the trace on the face across the fold too.
  for (const TraceSegment& piece : sheet.trace) {
    for (const SheetPoint end : {piece.from, piece.to}) {
      for (const SheetLine& line : sheet.lines) {
        // Inside the fold: at a corner of the solid the trace goes on on any face there.
        if (line.kind != SheetLineKind::fold || distanceToSegment(end, line.from, line.to) > eps ||
            distance(end, line.from) < eps || distance(end, line.to) < eps) {
          continue;
        }
        const bool met = std::ranges::any_of(sheet.trace, [&](const TraceSegment& other) {
          return other.face != piece.face &&
                 (distance(other.from, end) < eps || distance(other.to, end) < eps);
        });
        EXPECT_TRUE(met) << "the trace ends on a fold at " << end.x << " " << end.y;
      }
    }
  }
}

}  // namespace

// Every sample and lesson around the face the sheet chooses, on A4 and on Letter, at the
// largest edge that fits; the cube's and the sphere's nets around their first face too.
TEST(NetSheet, InvariantsOnEverySampleAndLesson) {
  for (Sample& sample : everySample()) {
    for (const Paper paper : {Paper::a4, Paper::letter}) {
      SCOPED_TRACE(sample.name + (paper == Paper::a4 ? " A4" : " Letter"));
      Solid solid = sample.solid;
      const NetLayout net = netOf(solid, sample.cut, sheetMiddleFace(solid), true);
      const NetSheet sheet = layOutSheet(net.net, net.corners, vgaShape, {paper, {}, true});
      const PaperSize size = paperSize(paper);
      EXPECT_EQ(std::min(sheet.pageWidth, sheet.pageHeight), size.width);
      EXPECT_EQ(std::max(sheet.pageWidth, sheet.pageHeight), size.height);
      EXPECT_FALSE(sheet.shrunk);
      EXPECT_LE(sheet.edge, sheet.largestEdge);
      EXPECT_GT(sheet.edge, sheet.largestEdge - 0.1);
      expectSheetOf(solid, sheet, sheet.edge);
      EXPECT_EQ(sheet.trace.empty(), sample.cut.vertices.empty());
    }
  }
}

// An edge that fits is kept to the hundredth of a millimetre; one that does not becomes the
// largest that does, rounded down to a millimetre.
TEST(NetSheet, EdgeAsAskedOrTheLargestThatFits) {
  Solid solid = cube();
  const NetLayout net = netOf(solid, {}, 0, false);
  const NetSheet asked = layOutSheet(net.net, net.corners, vgaShape, {Paper::a4, 5.0, false});
  EXPECT_FALSE(asked.shrunk);
  EXPECT_DOUBLE_EQ(asked.edge, 5.0);
  expectSheetOf(solid, asked, 5.0);
  EXPECT_TRUE(asked.letters.empty());
  const NetSheet tooLarge = layOutSheet(net.net, net.corners, vgaShape, {Paper::a4, 50.0, false});
  EXPECT_TRUE(tooLarge.shrunk);
  EXPECT_NEAR(tooLarge.edge, std::floor(tooLarge.largestEdge * 10) / 10, 1e-9);
  expectSheetOf(solid, tooLarge, tooLarge.edge);
  // The cube's cross: seven tabs, its arms along the page's sides.
  EXPECT_EQ(asked.tabs.size(), 7u);
  for (const SheetLine& line : asked.lines) {
    const double dx = std::abs(line.to.x - line.from.x), dy = std::abs(line.to.y - line.from.y);
    if (line.kind == SheetLineKind::fold && distance(line.from, line.to) > 4.9) {
      EXPECT_LT(std::min(dx, dy), 1e-9);
    }
  }
}

// The title says the file's name and the edge in the German way.
TEST(NetSheet, TitleLine) {
  EXPECT_EQ(sheetTitle("wuerfel", 5), "wuerfel — Kante 5 cm");
  EXPECT_EQ(sheetTitle("cube", 6.1), "cube — Kante 6,1 cm");
  EXPECT_EQ(sheetTitle("sphere", 0.04), "sphere — Kante 0,04 cm");
}

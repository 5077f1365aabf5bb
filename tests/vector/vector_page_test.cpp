// The vector workstation on the real kernel: a page of the workstation viewport's size,
// lengths true on it, lines dashed as asked, texts as real text, read back by qpdf,
// poppler and librsvg.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "page_tools.h"
#include "platform/cp437.h"
#include "scoped_directory.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

constexpr int ws = 3;
constexpr double pointsPerCm = 72 / 2.54;

class VectorPageTest : public KernelTest {
 protected:
  // A page 10 cm wide and 5 cm high, drawn in centimetres: a solid line 5 cm long, a
  // dashed one, a hatched square and a text.
  bool drawPage(const fs::path& file, std::string_view type) {
    gopenws(ws, file.string(), type);
    std::vector<int> open;
    ginqopenws(&open);
    if (open.empty()) return false;
    gsetwswindow(ws, {0, 1, 0, 0.5});
    gsetwsviewport(ws, {0, 0.1, 0, 0.05});
    gsetcolourrep(ws, 1, {1, 0, 0});
    gsetwindow(1, {0, 10, 0, 5});
    gsetviewport(1, {0, 1, 0, 0.5});
    gactivatews(ws);
    gselnormtran(1);
    gsetlinecolour(1);
    gpolyline(std::array<Gpoint, 2>{Gpoint{1, 1}, {6, 1}});
    gsetlinetype(2);
    gpolyline(std::array<Gpoint, 2>{Gpoint{1, 2}, {3, 4}});
    gsetfillintstye(GHATCH);
    gsetfillcolour(1);
    gfillarea(std::array<Gpoint, 4>{Gpoint{7, 1}, {9, 1}, {9, 3}, {7, 3}});
    gsetcharheight(0.5);
    gtext({2, 3}, cp437("Maße"));
    gdeactivatews(ws);
    gclosews(ws);
    return true;
  }
  ScopedDirectory dir{"vector"};
};

TEST_F(VectorPageTest, PdfPageHasTheViewportsSizeTrueLengthsAndRealText) {
  ASSERT_TRUE(drawPage("page.pdf", "pdf"));
  EXPECT_EQ(runTool({"qpdf", "--check", "page.pdf"}).exitCode, 0);
  const PageSize size = pdfPageSize("page.pdf");
  EXPECT_NEAR(size.width, 10 * pointsPerCm, 0.01);
  EXPECT_NEAR(size.height, 5 * pointsPerCm, 0.01);
  EXPECT_NE(pdfText("page.pdf").find("Maße"), std::string::npos);
  std::vector<double> solid, dashed;
  for (const PdfSegment& s : pdfSegments("page.pdf")) {
    const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0) / pointsPerCm;
    (s.dashed ? dashed : solid).push_back(length);
  }
  // The solid line, 5 cm to a fiftieth of a millimetre.
  ASSERT_EQ(solid.size(), 1u);
  EXPECT_NEAR(solid.front(), 5, 0.002);
  ASSERT_EQ(dashed.size(), 1u);
  EXPECT_NEAR(dashed.front(), std::hypot(2, 2), 0.002);
  // The hatching: thin red lines a millimetre apart over the square (100 pixels a cm).
  ASSERT_EQ(runTool({"pdftoppm", "-r", "254", "-png", "-singlefile", "page.pdf", "page"}).exitCode,
            0);
  const Snapshot page = readSnapshot("page.png");
  ASSERT_NEAR(page.width, 1000, 1);
  auto redShare = [&](int left, int top, int right, int bottom) {
    const std::vector<Rgb> pixels = regionOf(page, left, top, right, bottom);
    const auto red = std::ranges::count_if(pixels, [](Rgb p) { return p.r > 200 && p.g < 150; });
    return static_cast<double>(red) / static_cast<double>(pixels.size());
  };
  EXPECT_GT(redShare(705, 205, 895, 395), 0.05);
  EXPECT_LT(redShare(705, 205, 895, 395), 0.5);
  EXPECT_EQ(redShare(905, 205, 990, 395), 0);
}

TEST_F(VectorPageTest, SvgPageParsesAndRendersAtItsSize) {
  ASSERT_TRUE(drawPage("page.svg", "svg"));
  const ToolRun render = runTool({"rsvg-convert", "page.svg", "-o", "page.png"});
  ASSERT_EQ(render.exitCode, 0) << render.output;
  const ToolRun info = runTool({"file", "page.png"});
  // 10 by 5 cm at rsvg-convert's 96 pixels an inch.
  EXPECT_NE(info.output.find("378 x 189"), std::string::npos) << info.output;
}

TEST_F(VectorPageTest, PageInAFolderThatIsNotThereDoesNotOpen) {
  EXPECT_FALSE(drawPage(dir.path() / "missing" / "page.pdf", "pdf"));
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

}  // namespace

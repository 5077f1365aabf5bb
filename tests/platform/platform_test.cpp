// The platform services: mouse driver ranges, the trace lines, where a window shows the screen.
#include <gtest/gtest.h>

#include "platform/frame_fit.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace {

TEST(FrameFit, ShowsTheScreenInTheProportionsOfItsDisplay) {
  struct Row {
    const char* name;
    int outWidth, outHeight, rasterWidth, rasterHeight;
    double shape;
    FrameRect expected;
  };
  // The shape is height over width. 0.16 / 0.215 is about 0.744, so a width of 1280 gives 952.6
  // rows, cut to 952, with (1280 - 952) / 2 = 164 above. Where a whole factor is used it wins over
  // the exact shape: 1300x1000 holds 640x480 twice and leaves margins of 10 and 20. In the last
  // row 500 * 0.75 = 375, and the margin 12.5 is cut to 12.
  const Row rows[] = {
      {"vga, twice in each direction", 1280, 960, 640, 480, 0.16 / 0.215, {0, 0, 1280, 960}},
      {"vga, whole factor in a larger window",
       1300,
       1000,
       640,
       480,
       0.16 / 0.215,
       {10, 20, 1280, 960}},
      {"vga, letterboxed in a wide window", 2000, 480, 640, 480, 0.16 / 0.215, {680, 0, 640, 480}},
      {"cga looks 4:3, not 3.2:1", 1280, 960, 640, 200, 0.75, {0, 0, 1280, 960}},
      {"cga at the height of its display", 1280, 1280, 640, 200, 0.16 / 0.215, {0, 164, 1280, 952}},
      {"a window smaller than the raster", 500, 400, 640, 480, 0.75, {0, 12, 500, 375}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FrameRect got =
        fitFrame(row.outWidth, row.outHeight, row.rasterWidth, row.rasterHeight, row.shape);
    EXPECT_EQ(got, row.expected) << got.x << " " << got.y << " " << got.width << "x" << got.height;
  }
}

TEST(FrameFit, WindowsOpenAtWholeFactorsOrShrunkToFitTheDisplay) {
  struct Row {
    const char* name;
    int usableWidth, usableHeight, rasterWidth, rasterHeight;
    double shape;
    int width, height;
  };
  // On 3840x2160 a factor of 5 would need 2400 rows, so 4 is the largest that fits. The last row
  // cannot hold 960 rows even once: the height becomes 666, nine tenths of the usable 740, and the
  // width 666 / 0.75 = 888.
  const Row rows[] = {
      {"vga doubled", 1600, 1200, 640, 480, 0.16 / 0.215, 1280, 960},
      {"vga four times on a large display", 3840, 2160, 640, 480, 0.16 / 0.215, 2560, 1920},
      {"vga once on a small display", 800, 600, 640, 480, 0.16 / 0.215, 640, 480},
      {"hires as it is", 1600, 1200, 1280, 960, 0.75, 1280, 960},
      {"hires shrunk on a laptop", 1366, 740, 1280, 960, 0.75, 888, 666},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FrameRect got =
        windowSize(row.usableWidth, row.usableHeight, row.rasterWidth, row.rasterHeight, row.shape);
    EXPECT_EQ(got.width, row.width);
    EXPECT_EQ(got.height, row.height);
  }
}

TEST(Trace, WritesScreenTextsInUtf8WithQuotesAndBackslashesEscaped) {
  // The text arrives in code page 437, where 0x94 is ö and 0xE1 is ß. The literal is split before
  // "e" because that letter is a hexadecimal digit and would otherwise become part of the escape
  // \xe1.
  EXPECT_EQ(textTraceLine(20, -1.8, 7, 2,
                          "Gr\x94\xe1"
                          "e"),
            "text 20 -1.8 7 2 \"Größe\"");
  EXPECT_EQ(textTraceLine(1, 0.125, -1e-7, 0, "a\"b\\c"), R"(text 1 0.125 -1e-07 0 "a\"b\\c")");
  EXPECT_EQ(textTraceLine(0, 0.5, 0.3, 15, ""), "text 0 0.5 0.3 15 \"\"");
}

// A mouse that is always there and a clock that stands still.
class StillDisplay final : public Display {
 public:
  // Polling changes nothing, so the mouse moves only through the driver calls made in the test.
  void poll(Platform&) override {}
  void waitForInput(Platform&, std::optional<std::uint32_t>) override {}
  std::uint32_t clockMs() const override { return 0; }
  bool mouseInstalled() const override { return true; }
};

TEST(MouseDriver, RangesKeepTheMouseInsideInEitherOrder) {
  Platform platform;
  platform.display = std::make_unique<StillDisplay>();
  platform.screen = makeFramebuffer(640, 200, 2);
  ASSERT_NE(mouseReset(platform), 0);
  EXPECT_EQ(mouseStatus(platform).x, 320);
  EXPECT_EQ(mouseStatus(platform).y, 100);

  // The bounds are given in reverse and must be swapped to 350..400. Setting a range also moves
  // the mouse into it: x goes from 320 up to 350, and y from 100 down to 20.
  mouseSetRangeX(platform, 400, 350);
  mouseSetRangeY(platform, 10, 20);
  MouseState mouse = mouseStatus(platform);
  EXPECT_EQ(mouse.xmin, 350);
  EXPECT_EQ(mouse.xmax, 400);
  EXPECT_EQ(mouse.x, 350);
  EXPECT_EQ(mouse.y, 20);

  // A position outside the range is moved to the nearest bound: 1000 becomes 400 and -5 becomes
  // 10.
  mouseSetPosition(platform, 1000, -5);
  mouse = mouseStatus(platform);
  EXPECT_EQ(mouse.x, 400);
  EXPECT_EQ(mouse.y, 10);

  // A reset drops the narrowed ranges and restores the whole 640x200 screen, whose last column is
  // 639 and last row 199.
  mouseReset(platform);
  EXPECT_EQ(mouseStatus(platform).xmax, 639);
  EXPECT_EQ(mouseStatus(platform).ymax, 199);
}

}  // namespace

// The screen's locator: echoes by pixel inversion, the keyboard and mouse cursor loops.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "kernel_fixture.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "raster/locator.h"
#include "raster/locator_echo.h"

namespace {

// A screen of random colours, so that any pixel an echo misses or hits twice shows.
Framebuffer noisyScreen(int colours) {
  Framebuffer screen = makeFramebuffer(64, 48, colours);
  // The fixed seed gives the same screen in each run, so a failing pixel number can be reproduced.
  std::mt19937 random(7);
  for (std::uint8_t& pixel : screen.pixels) {
    // The remainder keeps each index between 0 and colours - 1, the range within which the
    // inversion stays closed.
    pixel = static_cast<std::uint8_t>(random() % static_cast<unsigned>(colours));
  }
  return screen;
}

// Pixels whose index differs, each checked to be the full inversion.
int invertedPixels(const Framebuffer& before, const Framebuffer& after) {
  int count = 0;
  for (std::size_t i = 0; i < before.pixels.size(); ++i) {
    if (before.pixels[i] == after.pixels[i]) continue;
    // Inverting flips all bits of the index: with 16 colours 5 becomes 10, and with 2 colours 0
    // becomes 1. A pixel hit twice has its old value again, so it shows up as a count that is too
    // low.
    EXPECT_EQ(before.pixels[i] ^ after.pixels[i], before.colours - 1) << "pixel " << i;
    ++count;
  }
  return count;
}

struct EchoRow {
  const char* name;
  int pet;
  PixelPoint cursor;
  PixelPoint anchor;
  // Shared pixels count once. The 64 x 48 crosshair covers 64 + 48 - 1, and at scale 2 its
  // crossing is 2 x 2 pixels, hence the - 4. A rubber line covers its longer extent plus one: 11
  // pixels from (0, 0) to (10, 3).
  int inverted;   // pixels the echo covers on the 64x48 screen
  int scale = 1;  // strokes two pixels wide, the cross's arms twice as long at 2
};

const EchoRow echoRows[] = {
    {"crosshair", 1, {10, 20}, {0, 0}, 64 + 48 - 1},
    {"crosshair type 2", 2, {0, 47}, {0, 0}, 64 + 48 - 1},
    {"crosshair beyond the right edge", 1, {64, 20}, {0, 0}, 0},
    {"crosshair below the screen", 2, {10, -1}, {0, 0}, 0},
    {"tracking cross", 3, {30, 20}, {0, 0}, 17 + 17 - 1},
    {"tracking cross cut by the corner", 3, {2, 3}, {0, 0}, 11 + 12 - 1},
    {"rubber line", 4, {0, 0}, {10, 3}, 11},
    {"steep rubber line", 4, {5, 40}, {7, 10}, 31},
    {"rubber line to itself", 4, {5, 5}, {5, 5}, 1},
    {"rubber box", 5, {3, 2}, {0, 0}, 2 * 3 + 2 * 2},
    {"rubber box in one column", 5, {5, 20}, {5, 10}, 11},
    {"rubber box in one row", 5, {5, 10}, {15, 10}, 11},
    {"rubber box of one pixel", 5, {5, 10}, {5, 10}, 1},
    {"rubber box past the screen", 5, {60, 40}, {70, 50}, 8 + 3},
    {"crosshair at scale 2", 1, {10, 20}, {0, 0}, 2 * 64 + 2 * 48 - 4, 2},
    {"tracking cross at scale 2", 3, {30, 20}, {0, 0}, 2 * 33 + 2 * 33 - 4, 2},
    {"rubber line at scale 2", 4, {0, 0}, {10, 3}, 2 * 11, 2},
    {"steep rubber line at scale 2", 4, {5, 40}, {7, 10}, 2 * 31, 2},
    {"rubber box at scale 2", 5, {10, 2}, {0, 0}, 4 * 3 + 4 * 9 - 3, 2},
};

TEST(LocatorEcho, CoversEachPixelOnceAndDrawnTwiceRestoresTheScreen) {
  for (const int colours : {16, 2}) {
    for (const EchoRow& row : echoRows) {
      SCOPED_TRACE(std::string(row.name) + ", colours " + std::to_string(colours));
      const Framebuffer before = noisyScreen(colours);
      Framebuffer screen = before;
      // The third value is the arm length of the tracking cross. With 8 pixels either side of the
      // centre a stroke is 17 long, and at scale 2 it is 33.
      const Echo echo{echoKindOf(row.pet), row.anchor, 8 * row.scale, row.scale};
      drawEcho(screen, echo, row.cursor);
      EXPECT_EQ(invertedPixels(before, screen), row.inverted);
      drawEcho(screen, echo, row.cursor);
      EXPECT_EQ(screen.pixels, before.pixels);
      // The change count rises by one per drawEcho, even for the rows whose echo lies wholly off
      // the screen and although the pixels end up as they were.
      EXPECT_EQ(screen.changes, before.changes + 2);
    }
  }
}

// A kernel with a VGA screen; requests take their input from a script.
class LocatorTest : public KernelTest {
 protected:
  // The screen has to be open before ndcOf is called, since that reads the mapping of the
  // platform.
  void SetUp() override {
    KernelTest::SetUp();
    openScreen("vga");
    initial = ndcOf(start);
  }

  // The centre of a pixel in NDC.
  Gpoint ndcOf(PixelPoint pixel) const {
    const ScreenMapping& m = platform.mapping;
    return {(pixel.x + 0.5 - m.offsetX) / m.scaleX, (pixel.y + 0.5 - m.offsetY) / m.scaleY};
  }

  // What the callers do after a mouse request.
  void releaseButtons() {
    while (mouseStatus(platform).buttons != 0) waitForInput(platform);
  }

  // Replaces the display, and with it any input left over from an earlier script. A parse error
  // ends this helper but not the calling test, which goes on with the old display.
  void script(const std::string& text) {
    ScriptParse parse = parseScript(text);
    ASSERT_EQ(parse.error, "");
    platform.display = std::make_unique<ScriptDisplay>(std::move(parse.script));
  }

  // The pixel of a returned point, or {-1, -1} for none.
  PixelPoint request(int pet = 3, Glimit echoArea = {0, 0.215, 0, 0.16}) {
    // Echoes are inversions of the picture, so an erase that is missing or done at the wrong place
    // leaves a difference to this copy.
    const Framebuffer before = platform.screen;
    const std::optional<Gpoint> point =
        requestLocator(platform, platform.locator, LocatorRequest{initial, pet, echoArea, record});
    EXPECT_EQ(platform.screen.pixels, before.pixels) << "an echo was left on the screen";
    if (!point) return {-1, -1};
    const ScreenMapping& m = platform.mapping;
    // The reverse of ndcOf: the half taken off here is the one added there, so a pixel's centre
    // comes back as a whole number.
    const double x = point->x * m.scaleX + m.offsetX - 0.5;
    const double y = point->y * m.scaleY + m.offsetY - 0.5;
    EXPECT_NEAR(x, std::round(x), 1e-9) << "not the centre of a pixel";
    EXPECT_NEAR(y, std::round(y), 1e-9) << "not the centre of a pixel";
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }

  // An echo area in metres around pixels (vga: 639 pixels span 0.215 m, 479 span 0.16 m).
  static Glimit areaOf(int xlo, int xhi, int ylo, int yhi) {
    // The added 1e-9 m is tiny against a pixel of about 0.00034 m. It puts each limit just above
    // its pixel, so that rounding in the conversion cannot drop it to the pixel before.
    return {xlo * 0.215 / 639 + 1e-9, xhi * 0.215 / 639 + 1e-9, ylo * 0.16 / 479 + 1e-9,
            yhi * 0.16 / 479 + 1e-9};
  }

  PixelPoint start{300, 200};
  Gpoint initial;
  Glocrec record;
};

std::string repeated(const std::string& lines, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += lines;
  return text;
}

// The step grows by one with each repeat and stops at 10: twelve quick presses give 1 + 2 + ... +
// 10 + 10 + 10 = 75. A gap of 333 ms starts again at 1, while 332 ms still counts as a repeat.
TEST_F(LocatorTest, KeysMoveTheCursorFasterWhileTheSameKeyRepeats) {
  struct Row {
    const char* name;
    std::string keys;
    PixelPoint moved;
  };
  // The letter row shows that the repeat goes by key and not by direction: k k A H move up 1 + 2 +
  // 1 + 1 = 5 and j B P down 3, which leaves 2. Digits do not speed up, so 8 8 is 20, and the 2
  // takes 10 back.
  const Row rows[] = {
      {"12 quick presses", repeated("key Up\n", 12), {0, 75}},
      {"12 presses 332 ms apart", repeated("key Up\nwait 332\n", 12), {0, 75}},
      {"12 presses 333 ms apart", repeated("key Up\nwait 333\n", 12), {0, 12}},
      {"12 presses 400 ms apart", repeated("key Down\nwait 400\n", 12), {0, -12}},
      {"another key starts at 1", "key Right\nkey Right\nkey Right\nkey Left\nkey Left\n", {3, 0}},
      {"letters as arrows", "type kkAHjBPlCMhDK\n", {0, 2}},
      {"an unknown key breaks the repeat", "key Up\nkey Up\nkey x\nkey Up\n", {0, 4}},
      {"digits move by ten", "type 88624\n", {0, 10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    script(row.keys + "key Return\n");
    const PixelPoint end = request();
    EXPECT_EQ(end.x, start.x + row.moved.x);
    EXPECT_EQ(end.y, start.y + row.moved.y);
    EXPECT_EQ(platform.locator.lastCursorX, end.x);
    EXPECT_EQ(platform.locator.lastCursorY, end.y);
    // The scripts have no mouse, so the request leaves the search for one to the next request.
    EXPECT_TRUE(platform.locator.mouseResetPending);
  }
}

// The hires screen: every step is two pixels, so the cursor crosses the picture as fast.
class HiresLocatorTest : public LocatorTest {
 protected:
  void SetUp() override {
    // Calls the base of LocatorTest directly, because LocatorTest's own SetUp would open the VGA
    // screen. The initial point is worked out anew from the hires mapping.
    KernelTest::SetUp();
    openScreen("hires");
    initial = ndcOf(start);
  }
};

TEST_F(HiresLocatorTest, KeyStepsAreTwoPixelsEach) {
  struct Row {
    const char* name;
    std::string keys;
    PixelPoint moved;
  };
  const Row rows[] = {
      {"12 quick presses", repeated("key Up\n", 12), {0, 150}},
      {"12 presses 333 ms apart", repeated("key Left\nwait 333\n", 12), {-24, 0}},
      {"digits move by twenty", "type 88624\n", {0, 20}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    script(row.keys + "key Return\n");
    const PixelPoint end = request(3, Glimit{0, 0.32, 0, 0.24});
    EXPECT_EQ(end.x, start.x + row.moved.x);
    EXPECT_EQ(end.y, start.y + row.moved.y);
  }
}

TEST_F(LocatorTest, TheCursorStopsAtTheBorderOfTheEchoArea) {
  struct Row {
    const char* name;
    std::string keys;
    Glimit area;
    PixelPoint end;
  };
  // The moves would all overshoot: 8888 leads from 200 to 240 and is held at 215, and twelve
  // presses to the right lead to 375 and are held at 350. In the last row the area is wider than
  // the screen, so the screen's last column, 639, is the limit.
  const Row rows[] = {
      {"digit up", "type 8888", areaOf(290, 310, 190, 215), {300, 215}},
      {"digit left", "type 44", areaOf(295, 310, 190, 215), {295, 200}},
      {"arrows right", repeated("key Right\n", 12), areaOf(290, 350, 190, 215), {350, 200}},
      {"arrows down", repeated("key Down\n", 12), areaOf(290, 350, 150, 215), {300, 150}},
      {"area beyond the screen",
       repeated("type 6666666666\n", 4),
       Glimit{0, 0.3, 0, 0.2},
       {639, 200}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    script(row.keys + "\nkey Return\n");
    const PixelPoint end = request(3, row.area);
    EXPECT_EQ(end.x, row.end.x);
    EXPECT_EQ(end.y, row.end.y);
  }
}

TEST_F(LocatorTest, EscCancelsAndPromptTypesOutsideOneToFiveGiveNoPoint) {
  script("key Up\nkey Esc\n");
  EXPECT_EQ(request().x, -1);
  // Cancelling returns no point, but the position reached by then is still recorded.
  EXPECT_EQ(platform.locator.lastCursorY, start.y + 1);
  script("");  // a request that waited would end the script run
  for (const int pet : {0, 6, -1}) {
    SCOPED_TRACE(pet);
    EXPECT_EQ(request(pet).x, -1);
  }
}

TEST_F(LocatorTest, AnInitialPointFarOffTheScreenStaysInItsDirection) {
  // A double this large does not fit an int, and converting it directly would be undefined. The
  // result also shows that Return alone does not pull the initial point into the echo area.
  initial = {1e12, -1e12};
  script("key Return\n");
  const PixelPoint chosen = request(4);
  EXPECT_GT(chosen.x, 639);
  EXPECT_LT(chosen.y, 0);
}

TEST_F(LocatorTest, AKeyboardRequestWithKeepCursorPositionStartsWhereTheLastOneEnded) {
  // One script feeds three requests, each of which reads up to its own Return. The three presses
  // up add 1 + 2 + 3 = 6.
  script("key Up\nkey Up\nkey Up\nkey Return\nkey Right\nkey Return\nkey Return\n");
  const PixelPoint first = request();
  EXPECT_EQ(first.y, start.y + 6);
  // Moved far from the last cursor position, so that a request wrongly using it would be noticed.
  // The third request, with the flag off again, does start here.
  initial = ndcOf({100, 100});
  record.keepCursorPosition = true;
  const PixelPoint kept = request();
  EXPECT_EQ(kept.x, first.x + 1);
  EXPECT_EQ(kept.y, first.y);
  record.keepCursorPosition = false;
  EXPECT_EQ(request().x, 100);
}

TEST_F(LocatorTest, TheMouseChoosesWithTheLeftButtonAndCancelsWithTheRight) {
  script("mouse on\nmove 0 0.1 0.1\nclick 0 0.3 0.2\nmove 0 0.9 0.7\nclick 0 0.9 0.7 right\n");
  const PixelPoint chosen = request();
  // The cast drops the fraction, so the click counts for the pixel it falls in and not for the
  // nearest centre.
  EXPECT_EQ(chosen.x, static_cast<int>(platform.mapping.scaleX * 0.3));
  EXPECT_EQ(chosen.y, static_cast<int>(platform.mapping.scaleY * 0.2));
  EXPECT_TRUE(platform.locator.mouseFound);
  EXPECT_FALSE(platform.locator.mouseResetPending);
  // The left button is still down after the choice, and the next request must begin with it up or
  // it could take the old press for a new one.
  releaseButtons();
  EXPECT_EQ(request().x, -1);
}

TEST_F(LocatorTest, TheMouseIsKeptInsideTheEchoArea) {
  // The click is to the right of the area and below it, so both coordinates are held and the lower
  // right corner comes back.
  script("mouse on\nclick 0 0.9 0.05\n");
  const PixelPoint end = request(3, areaOf(250, 400, 100, 300));
  EXPECT_EQ(end.x, 400);
  EXPECT_EQ(end.y, 100);
}

TEST_F(LocatorTest, WithoutAMouseTheNextRequestLooksForOneAgain) {
  script("key Return\n");
  request();
  EXPECT_FALSE(platform.locator.mouseFound);
  EXPECT_TRUE(platform.locator.mouseResetPending);
}

// Presses the left button at the first wait, wherever the mouse is.
class PressWhereItIs final : public Display {
 public:
  void poll(Platform&) override {}
  // Returns at once with the left button down and leaves the position alone, so the point chosen
  // is the one the request itself started from.
  void waitForInput(Platform& platform, std::optional<std::uint32_t>) override {
    platform.mouse.buttons = 1;
  }
  // The clock stands still, so nothing in these requests can depend on time passing.
  std::uint32_t clockMs() const override { return 0; }
  bool mouseInstalled() const override { return true; }
};

TEST_F(LocatorTest, WithKeepCursorPositionTheMouseStaysWhereItWas) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    platform.display = std::make_unique<PressWhereItIs>();
    mouseReset(platform);
    // Mouse rows count from the top of the screen and locator pixels from the bottom, so row 79 is
    // pixel 400.
    mouseSetPosition(platform, 500, 479 - 400);
    // As in point picking: the mouse was found by the request before.
    platform.locator = LocatorState{false, true, 0, 0};
    record.keepCursorPosition = keep;
    const PixelPoint end = request();
    // Without the flag the request moves the mouse to the initial point before the press, which
    // gives start and not (500, 400).
    EXPECT_EQ(end.x, keep ? 500 : start.x);
    EXPECT_EQ(end.y, keep ? 400 : start.y);
  }
}

}  // namespace

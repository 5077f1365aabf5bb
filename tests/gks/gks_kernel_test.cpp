/*
 * Calls the GKS functions on the fixture's platform and reads the results back from the error
 * text, the inquiry functions, and the platform's pixels, palette and trace. GKS is already open
 * when a test starts, and openScreen adds workstation 1, open and active. The error text
 * accumulates within a test, so each comparison covers all messages so far, and an empty text at
 * the end means no call was refused. Input tests queue their keys with giveKeys before the request
 * that consumes them. The suite names are aliases of one fixture and differ only in what they
 * group: misuse, screen output and input.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "kernel_fixture.h"

namespace {

// The 5 is the room for characters: the six of "123456" are refused with error 154, and typing
// 12345 after "18" stops at "18123".
const Gstringrec stringRecord{5, 1};

using KernelErrors = KernelTest;

// The rows run in order against one kernel with workstation 1 open and active, so a misuse that
// did change something would disturb the rows after it or the inquiries at the end. Closing
// workstation 1 is refused because it is active, for example, and later rows still rely on it.
TEST_F(KernelErrors, MisuseIsReportedWithItsNumberAndChangesNothing) {
  openScreen();
  struct Row {
    const char* expected;
    std::function<void()> call;
  };
  // One point is too few for a polyline, which needs two, and two are too few for a fill area,
  // which needs three.
  const std::vector<Gpoint> one = {{0, 0}};
  const std::vector<Gpoint> two = {{0, 0}, {1, 1}};
  const std::vector<Row> rows = {
      {"GKS error 1 in function gopengks\n", [&] { gopengks(nullptr, platform); }},
      {"GKS error 20 in function gopenws\n", [] { gopenws(0, "stdout", "vga"); }},
      {"GKS error 24 in function gopenws\n", [] { gopenws(1, "stdout", "vga"); }},
      {"GKS error 23 in function gopenws\n", [] { gopenws(3, "stdout", "sun"); }},
      {"GKS error 26 in function gopenws\n", [] { gopenws(3, "stdout", "ega"); }},
      {"GKS error 25 in function gclosews\n", [] { gclosews(5); }},
      {"GKS error 29 in function gclosews\n", [] { gclosews(1); }},
      {"GKS error 29 in function gactivatews\n", [] { gactivatews(1); }},
      {"GKS error 25 in function gdeactivatews\n", [] { gdeactivatews(5); }},
      {"GKS error 2 in function gclosegks\n", [] { gclosegks(); }},
      {"GKS error 50 in function gsetwindow\n",
       [] {
         // Transformation 0 is the fixed identity of GKS; it can be selected, but its window
         // cannot be set.
         gsetwindow(0, Glimit{0, 2, 0, 2});
       }},
      {"GKS error 50 in function gsetviewport\n", [] { gsetviewport(21, Glimit{}); }},
      {"GKS error 51 in function gsetwindow\n",
       [] {
         // xmin equals xmax, so the rectangle has no width to map from.
         gsetwindow(3, Glimit{1, 1, 0, 2});
       }},
      {"GKS error 52 in function gsetviewport\n",
       [] {
         // Viewports live in normalized coordinates, 0 to 1 in both directions, so 1.5 is outside.
         gsetviewport(3, Glimit{0, 1.5, 0, 1});
       }},
      {"GKS error 50 in function gselnormtran\n", [] { gselnormtran(-1); }},
      {"GKS error 50 in function gsetviewportpri\n", [] { gsetviewportpri(3, 21, GHIGHER); }},
      {"GKS error 53 in function gsetwswindow\n",
       [] {
         gsetwswindow(1, Glimit{0, 2, 0, 1});
       }},
      {"GKS error 54 in function gsetwsviewport\n",
       [] {
         // The workstation viewport is in device units, and this display is only 0.215 by 0.16, so
         // a 1 by 1 area does not fit.
         gsetwsviewport(1, Glimit{0, 1, 0, 1});
       }},
      {"GKS error 60 in function gsetlineindex\n", [] { gsetlineindex(21); }},
      {"GKS error 63 in function gsetlinerep\n",
       [] {
         gsetlinerep(1, 2, Glnbundl{0, 1, 1});
       }},
      {"GKS error 66 in function gsetmarkerindex\n", [] { gsetmarkerindex(0); }},
      {"GKS error 71 in function gsetmarkersize\n", [] { gsetmarkersize(-1); }},
      {"GKS error 77 in function gsetcharexp\n", [] { gsetcharexp(0); }},
      {"GKS error 78 in function gsetcharheight\n", [] { gsetcharheight(-0.5); }},
      {"GKS error 92 in function gsetlinecolour\n", [] { gsetlinecolour(-1); }},
      {"GKS error 93 in function gsetcolourrep\n", [] { gsetcolourrep(1, 16, Gcobundl{}); }},
      {"GKS error 96 in function gsetcolourrep\n",
       [] {
         gsetcolourrep(1, 3, Gcobundl{1.5, 0, 0});
       }},
      {"GKS error 100 in function gpolyline\n", [&] { gpolyline(one); }},
      {"GKS error 100 in function gfillarea\n", [&] { gfillarea(two); }},
      {"GKS error 140 in function ginitloc\n",
       [] {
         ginitloc(1, 2, Gloc{}, 3, Glimit{0, 0.2, 0, 0.1}, Glocrec{});
       }},
      {"GKS error 144 in function ginitloc\n",
       [] {
         // The locator offers prompt and echo types 1 to 5, so 6 is refused.
         ginitloc(1, 1, Gloc{}, 6, Glimit{0, 0.2, 0, 0.1}, Glocrec{});
       }},
      {"GKS error 145 in function ginitloc\n",
       [] {
         // The echo area would reach x = 0.5 on a display 0.215 wide.
         ginitloc(1, 1, Gloc{}, 3, Glimit{0, 0.5, 0, 0.1}, Glocrec{});
       }},
      {"GKS error 154 in function ginitstring\n",
       [] {
         ginitstring(1, 1, "123456", 1, Glimit{0, 0.1, 0, 0.1}, stringRecord);
       }},
  };
  std::string expected;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    row.call();
    // The text is compared whole after each row, so a call that reports twice, or not at all,
    // fails at its own row.
    expected += row.expected;
    EXPECT_EQ(errorText(), expected);
  }
  std::vector<int> open;
  ASSERT_EQ(ginqopenws(&open), 0);
  EXPECT_EQ(open, std::vector<int>{1});
  Glimit window;
  Glimit viewport;
  // Both refused settings of transformation 3 must have left its window and viewport at the unit
  // square.
  ASSERT_EQ(ginqnormtran(3, &window, &viewport), 0);
  EXPECT_DOUBLE_EQ(window.xmax, 1);
  EXPECT_DOUBLE_EQ(viewport.xmax, 1);
  EXPECT_EQ(platform.screen.width, 640);
  int tnr = -1;
  // The refused gselnormtran(-1) must leave transformation 0 selected.
  ASSERT_EQ(ginqcurntrannum(&tnr), 0);
  EXPECT_EQ(tnr, 0);
}

// The workstation is opened directly instead of through openScreen, so it is open but not active;
// output needs an active one.
TEST_F(KernelErrors, OutputWithoutAnActiveWorkstationIsRefused) {
  gopenws(1, "stdout", "vga");
  const std::vector<Gpoint> line = {{0, 0}, {1, 1}};
  gpolyline(line);
  gtext(Gpoint{0.5, 0.5}, "x");
  EXPECT_EQ(errorText(), "GKS error 5 in function gpolyline\nGKS error 5 in function gtext\n");
  EXPECT_EQ(std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 0), 640 * 480);
}

TEST_F(KernelErrors, UnknownTypeOpensNothing) {
  gopenws(1, "stdout", "sun");
  EXPECT_EQ(errorText(), "GKS error 23 in function gopenws\n");
  // The 7 makes sure that the inquiry really empties the list and does not just leave it
  // untouched.
  std::vector<int> open = {7};
  ASSERT_EQ(ginqopenws(&open), 0);
  EXPECT_TRUE(open.empty());
  EXPECT_EQ(platform.screen.width, 0);
  Gdspsize size;
  // Inquiries return their error number instead of reporting it: the error text compared at the
  // end holds nothing from these two calls.
  EXPECT_EQ(ginqmaxdssize("sun", &size), 23);
  Gdefloc loc;
  EXPECT_EQ(ginqdefloc("sun", 1, &loc), 23);
  gactivatews(1);
  EXPECT_EQ(errorText(),
            "GKS error 23 in function gopenws\nGKS error 25 in function gactivatews\n");
}

using ScreenKernel = KernelTest;

TEST_F(ScreenKernel, EveryScreenTypeHasItsRasterAndDisplaySize) {
  struct Row {
    const char* type;
    int x, y, colours;
    double sizeX, sizeY;
  };
  const std::array<Row, 5> rows = {{{"hercules", 720, 348, 2, 0.23, 0.15},
                                    {"cga", 640, 200, 2, 0.215, 0.16},
                                    {"ega", 640, 350, 16, 0.215, 0.16},
                                    {"vga", 640, 480, 16, 0.215, 0.16},
                                    {"att400", 640, 400, 2, 0.215, 0.16}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    Gdspsize size;
    ASSERT_EQ(ginqmaxdssize(row.type, &size), 0);
    EXPECT_EQ(size.rasterX, row.x);
    EXPECT_EQ(size.rasterY, row.y);
    EXPECT_DOUBLE_EQ(size.deviceX, row.sizeX);
    EXPECT_DOUBLE_EQ(size.deviceY, row.sizeY);
    Gdefloc loc;
    ASSERT_EQ(ginqdefloc(row.type, 1, &loc), 0);
    // The default echo area of the locator is the whole display, so its upper limits equal the
    // display size.
    EXPECT_DOUBLE_EQ(loc.echoArea.xmax, row.sizeX);
    EXPECT_DOUBLE_EQ(loc.echoArea.ymax, row.sizeY);
    EXPECT_EQ(loc.pets, (std::vector<int>{1, 2, 3, 4, 5}));
    gopenws(1, "stdout", row.type);
    EXPECT_EQ(platform.screen.width, row.x);
    EXPECT_EQ(platform.screen.height, row.y);
    EXPECT_EQ(platform.screen.colours, row.colours);
    // Without this the next row would open a number already in use, error 24. Closing works
    // because the workstation was never activated.
    gclosews(1);
  }
  EXPECT_EQ(errorText(), "");
}

TEST_F(ScreenKernel, ConditionalClearOnlyAfterDrawing) {
  openScreen();
  platform.screen.pixels[0] = 9;  // an echo, drawn around the kernel
  // The kernel itself has drawn nothing yet, so a conditional clear has no reason to act and the 9
  // stays.
  gclearws(1, GCONDITIONALLY);
  EXPECT_EQ(platform.screen.pixels[0], 9);
  gclearws(1, GALWAYS);
  EXPECT_EQ(platform.screen.pixels[0], 0);
  const std::vector<Gpoint> line = {{0.1, 0.1}, {0.9, 0.1}};
  gpolyline(line);
  // After the polyline the conditional clear does act, and it wipes the whole screen, including
  // this pixel that the kernel did not draw.
  platform.screen.pixels[0] = 9;
  gclearws(1, GCONDITIONALLY);
  EXPECT_EQ(std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 0), 640 * 480);
}

TEST_F(ScreenKernel, BundledLineTypeAndWidthWithIndividualColour) {
  openScreen();
  // The first three flags are line type, width and colour: the first two come from the bundle, the
  // colour from gsetlinecolour.
  gsetasf(Gasfs{GBUNDLED, GBUNDLED, GINDIVIDUAL, GBUNDLED, GBUNDLED, GINDIVIDUAL, GINDIVIDUAL,
                GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL});
  // The bundles carry colours 1, 1 and 2, none of them the individual 3. The pixels are counted by
  // colour 3, so a colour taken from the bundle would give a count of 0.
  gsetlinerep(1, 2, Glnbundl{1, 1.0, 1});
  gsetlinerep(1, 4, Glnbundl{1, 2.5, 1});
  gsetlinerep(1, 3, Glnbundl{2, 1.0, 2});
  gsetlinecolour(3);
  // The unconditional clear makes each count that of a single line.
  const auto drawnWith = [&](int index) {
    gclearws(1, GALWAYS);
    gsetlineindex(index);
    const std::vector<Gpoint> line = {{0.1, 0.3}, {0.6, 0.3}};
    gpolyline(line);
    return std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 3);
  };
  const auto thin = drawnWith(2);
  // The line spans half of a screen 640 pixels wide, about 320 pixels.
  EXPECT_GT(thin, 300);
  // A width of 2.5 is drawn three pixels thick, exactly three times the thin line.
  EXPECT_EQ(drawnWith(4), 3 * thin);
  // Line type 2 is broken, so its gaps must leave fewer than three quarters of the solid line's
  // pixels.
  EXPECT_LT(drawnWith(3), thin * 3 / 4);
  EXPECT_EQ(errorText(), "");
}

TEST_F(ScreenKernel, ColourRepresentationsSetThePaletteAndTwoColourScreensStoreOne) {
  openScreen();
  gsetcolourrep(1, 3, Gcobundl{1, 0.4, 0});
  gsetcolourrep(1, 0, Gcobundl{1, 1, 1});
  // Intensities from 0 to 1 become bytes: 0.4 * 255 = 102.
  EXPECT_EQ(platform.screen.palette[3], (Rgb{255, 102, 0}));
  EXPECT_EQ(platform.screen.palette[0], (Rgb{255, 255, 255}));
  // The emergency close ends GKS although the workstation is still active, where gclosegks would
  // refuse. GKS must then be opened again before the two-colour screen.
  gemergencyclosegks();
  gopengks(nullptr, platform);
  openScreen("cga");
  gsetfillintstye(GSOLID);
  gsetfillcolour(5);
  const std::vector<Gpoint> square = {{0.1, 0.1}, {0.3, 0.1}, {0.3, 0.3}, {0.1, 0.3}};
  gfillarea(square);
  const auto ones = std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 1);
  EXPECT_GT(ones, 0);
  // Ones and zeros together fill the screen, so colour 5 was stored as 1 and no pixel holds any
  // other value.
  EXPECT_EQ(ones + std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 0),
            640 * 200);
}

TEST_F(ScreenKernel, ClippingIsTheViewportWithinTheWorkstationWindow) {
  const double h = openScreen();
  gsetwindow(1, Glimit{-1, 1, -1, 1});
  gsetviewport(1, Glimit{0.2, 1, 0, h - 0.055});
  gselnormtran(1);
  gsetfillintstye(GSOLID);
  gsetfillcolour(4);
  // The square is five times as large as the window, so the edges seen on the screen can come only
  // from clipping.
  const std::vector<Gpoint> huge = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  gfillarea(huge);
  const ScreenMapping& m = platform.mapping;
  const int left = static_cast<int>(0.2 * m.scaleX);
  const int top = static_cast<int>((h - 0.055) * m.scaleY);
  // Steps of 7 and 5 test 69 * 128 = 8832 pixels spread over the screen. Rows count from the
  // bottom, so the viewport, which starts at y = 0, covers those up to top.
  for (int y = 0; y < 480; y += 7) {
    for (int x = 0; x < 640; x += 5) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(pixel(x, y), x >= left && y <= top ? 4 : 0);
    }
  }
}

TEST_F(ScreenKernel, TextGoesToTheTrace) {
  openScreen();
  std::FILE* trace = std::tmpfile();
  ASSERT_NE(trace, nullptr);
  // The platform's trace owns the file from here on, so the test must not close it.
  platform.trace.file.reset(trace);
  gsetwindow(20, Glimit{-2, 2, 0, 8});
  gselnormtran(20);
  gsettextcolour(2);
  gtext(Gpoint{-1.8, 7}, "Ja");
  // The same stream is written and then read; C requires a flush or a repositioning between the
  // two.
  std::fflush(trace);
  std::rewind(trace);
  std::array<char, 200> line{};
  ASSERT_NE(std::fgets(line.data(), line.size(), trace), nullptr);
  const std::string text = line.data();
  EXPECT_NE(text.find("text 20 "), std::string::npos) << text;
  EXPECT_NE(text.find("\"Ja\""), std::string::npos) << text;
}

using ScreenInput = KernelTest;

TEST_F(ScreenInput, LocatorAnswerGoesToTheHighestTransformationHoldingIt) {
  const double h = openScreen();
  gsetwindow(1, Glimit{-1, 1, -1, 1});
  gsetviewport(1, Glimit{0.2, 1, 0, h - 0.055});
  gsetwindow(19, Glimit{-0.9, 0.9, -1.8, 1.8});
  gsetviewport(19, Glimit{0.61, 0.99, 0.02, 0.98 * (h - 0.055)});
  // Transformation 0 covers the whole unit square and starts with the highest priority, so it
  // would claim the point unless 1 is put above it.
  gsetviewportpri(1, 0, GHIGHER);
  const Glimit echo{0, 0.215, 0, 0.16};
  ginitloc(1, 1, Gloc{1, Gpoint{0.5, 0.2}}, 3, echo, Glocrec{});
  // 13 is Enter, which accepts the position where the cursor stands.
  giveKeys({KeyPress{13, 0}});
  Gqloc answer;
  greqloc(1, 1, &answer);
  EXPECT_EQ(answer.status, GOK);
  EXPECT_EQ(answer.loc.transform, 1);
  EXPECT_NEAR(answer.loc.position.x, 0.5, 0.01);
  EXPECT_NEAR(answer.loc.position.y, 0.2, 0.01);
  // With 19 above 1 the same point belongs to 19, in its own window.
  gsetviewportpri(19, 1, GHIGHER);
  giveKeys({KeyPress{13, 0}});
  greqloc(1, 1, &answer);
  EXPECT_EQ(answer.loc.transform, 19);
  // The window runs from -1 to 1, so x = 0.5 is three quarters across it, and 0.2 + 0.8 * 0.75 =
  // 0.8. In 19's viewport, 0.61 to 0.99, that is the middle, so the expected x is 0.
  const double ndcX = 0.2 + 0.8 * 0.75;
  EXPECT_NEAR(answer.loc.position.x, -0.9 + 1.8 * (ndcX - 0.61) / 0.38, 0.01);
  // 27 is Escape: the request ends without a position and reports GNONE.
  giveKeys({KeyPress{27, 0}});
  greqloc(1, 1, &answer);
  EXPECT_EQ(answer.status, GNONE);
  EXPECT_EQ(errorText(), "");
}

// The data record of ginitloc reaches the screen: with keepCursorPosition the cursor
// starts where the last request ended, whatever the initial position.
TEST_F(ScreenInput, TheLocatorRecordKeepsTheCursorWhereTheLastRequestEnded) {
  openScreen();
  const Glimit echo{0, 0.215, 0, 0.16};
  const Gloc elsewhere{0, Gpoint{0.1, 0.1}};
  ginitloc(1, 1, Gloc{0, Gpoint{0.5, 0.2}}, 3, echo, Glocrec{});
  // The pair 0, 'M' is the PC's right arrow key; it moves the cursor off its initial position
  // before Enter.
  giveKeys({KeyPress{0, 'M'}, KeyPress{13, 0}});
  Gqloc moved;
  greqloc(1, 1, &moved);
  ginitloc(1, 1, elsewhere, 3, echo, Glocrec{.keepCursorPosition = true});
  giveKeys({KeyPress{13, 0}});
  Gqloc kept;
  greqloc(1, 1, &kept);
  // Equality is exact because both answers come from the same cursor position.
  EXPECT_EQ(kept.loc.position.x, moved.loc.position.x);
  EXPECT_EQ(kept.loc.position.y, moved.loc.position.y);
  // A record without the flag brings the initial position back into force.
  ginitloc(1, 1, elsewhere, 3, echo, Glocrec{});
  giveKeys({KeyPress{13, 0}});
  Gqloc fresh;
  greqloc(1, 1, &fresh);
  EXPECT_NEAR(fresh.loc.position.x, 0.1, 0.01);
  EXPECT_NEAR(fresh.loc.position.y, 0.1, 0.01);
  EXPECT_EQ(errorText(), "");
}

TEST_F(ScreenInput, StringIsEditedInItsEchoAreaAndErasedAfterwards) {
  openScreen();
  const Glimit echo{0.1, 0.14, 0.05, 0.07};
  struct Row {
    const char* name;
    std::string keys;
    Gistat status;
    std::string text;
  };
  // Each row starts from "18". Two backspaces empty it before the 2 is typed; in the full buffer
  // 123 still fits after "18" and the 4 and 5 are dropped; Escape discards the text altogether.
  const std::array<Row, 4> rows = {{
      {"typed on", "34\r", GOK, "1834"},
      {"edited", "\b\b2\r", GOK, "2"},
      {"full buffer", "12345\r", GOK, "18123"},
      {"cancelled", "5\x1b", GNONE, ""},
  }};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The initial string is set again for each row, so no row depends on what the one before it
    // typed.
    ginitstring(1, 1, "18", 1, echo, stringRecord);
    giveKeys(keysOf(row.keys));
    Gqstring answer;
    greqstring(1, 1, &answer);
    EXPECT_EQ(answer.status, row.status);
    EXPECT_EQ(answer.text, row.text);
    EXPECT_EQ(std::count(platform.screen.pixels.begin(), platform.screen.pixels.end(), 0),
              640 * 480);
  }
  EXPECT_EQ(errorText(), "");
}

TEST_F(ScreenInput, StringEchoShowsTheTextWithACursorInsideTheArea) {
  openScreen();
  const Glimit echo{0.1, 0.14, 0.05, 0.07};
  ginitstring(1, 1, "18", 1, echo, stringRecord);
  // Stop at the first wait: the echo is what the user sees while typing.
  giveKeys({});
  Gqstring answer;
  // With no keys queued the wait throws, and the echo remains on the screen to be examined.
  EXPECT_THROW(greqstring(1, 1, &answer), ShutdownRequest);
  // Device units to pixels, with the far edge of the display on the last pixel, 639 or 479. The
  // echo area then spans about x 297 to 416 and y 150 to 210; the - 1 below allows for rounding at
  // the lower edges.
  const double perX = 639 / 0.215;
  const double perY = 479 / 0.16;
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool in = x >= echo.xmin * perX - 1 && x <= echo.xmax * perX &&
                      y >= echo.ymin * perY - 1 && y <= echo.ymax * perY;
      (in ? inside : outside) += pixel(x, y) != 0 ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 8 * 16);  // the block cursor and the two digits
  EXPECT_EQ(outside, 0);
}

}  // namespace

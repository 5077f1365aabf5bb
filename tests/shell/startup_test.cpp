/*
 * Checks the steps of start-up inside the test process, without going through main: turning
 * command words into options, printing the help, placing the areas of the screen, and opening and
 * closing the workstations. The option and layout tests compare returned values with tables of
 * rows. The workstation tests share a fixture that moves into a scratch directory, gives the
 * platform a display with an empty script and opens the kernel, in that order, before each test.
 * They then read the results from the layout, view and PostScript state of the one program object,
 * and the fixture closes the kernel and returns to the old directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "program/program.h"
#include "run_program.h"
#include "shell/layout.h"
#include "shell/startup.h"

namespace {

// The words are views of string literals in the tests, so they stay valid after this vector is
// gone.
Options parse(std::vector<std::string_view> words) {
  return parseOptions(words);
}

// Today's words keep their places; a two-character word after "/" or "-" is skipped; the
// first other word is the file.
TEST(Options, WordsAndTheirPlaces) {
  struct Row {
    const char* name;
    std::vector<std::string_view> words;
    // The rows give these flags by position: false, true, true, false for /A /P means calibration
    // and PostScript, without help or fine snap.
    bool help, calibrate, ps, fine;
    std::string file;
    // The default lets rows leave this out; only the row for --version in first place sets it.
    bool version = false;
  };
  // Places count words, not options: /P works behind cube.fig in second place but is ignored as
  // the third word after /G and x. The word --wrong becomes the file because it is longer than two
  // characters, while --help and --version are not taken as files even in second place.
  const std::vector<Row> rows = {
      {"none", {}, false, false, false, false, ""},
      {"help /?", {"/?"}, true, false, false, false, ""},
      {"help -?", {"-?"}, true, false, false, false, ""},
      {"help ?", {"?"}, true, false, false, false, ""},
      {"help --help", {"--help"}, true, false, false, false, ""},
      {"help -h", {"-h"}, true, false, false, false, ""},
      {"help before a file", {"-h", "cube.fig"}, true, false, false, false, ""},
      {"help second is ignored", {"/G", "/?"}, false, false, false, true, ""},
      {"--help second is no file", {"/G", "--help"}, false, false, false, true, ""},
      {"/A then /P", {"/A", "/P"}, false, true, true, false, ""},
      {"/P then /A", {"/P", "/A"}, false, false, true, false, ""},
      {"/a lower case", {"/a"}, false, true, false, false, ""},
      {"/g", {"/g"}, false, false, false, true, ""},
      {"/G twice", {"/G", "/G"}, false, false, false, true, ""},
      {"/p second", {"/g", "/p"}, false, false, true, true, ""},
      {"/P third is neither switch nor file", {"/G", "x", "/P"}, false, false, false, true, "x"},
      {"unknown two-character options", {"/X", "-q", "hello"}, false, false, false, false, "hello"},
      {"a file", {"cube.fig"}, false, false, false, false, "cube.fig"},
      {"an option after a file", {"cube.fig", "/P"}, false, false, true, false, "cube.fig"},
      {"a file after two options",
       {"/G", "/P", "sub/work.p"},
       false,
       false,
       true,
       true,
       "sub/work.p"},
      {"the second file is ignored", {"a.fig", "b.fig"}, false, false, false, false, "a.fig"},
      {"a longer word with a dash is a file", {"--wrong"}, false, false, false, false, "--wrong"},
      {"--version", {"--version"}, false, false, false, false, "", true},
      {"--version second is no file", {"/G", "--version"}, false, false, false, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Options o = parse(row.words);
    EXPECT_EQ(o.help, row.help);
    EXPECT_EQ(o.calibrate, row.calibrate);
    EXPECT_EQ(o.psRequested, row.ps);
    EXPECT_EQ(o.fineSnap, row.fine);
    EXPECT_EQ(o.file, row.file);
    EXPECT_EQ(o.version, row.version);
  }
}

TEST(Options, HelpTextByteForByte) {
  // printHelp writes to a C stream, so a temporary file catches its bytes. It is opened in binary
  // mode, which leaves line ends as they were written.
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  printHelp(file);
  // C requires a repositioning between writing and reading on the same stream; this one also goes
  // back to the first byte.
  std::rewind(file);
  std::string text;
  // The character stays an int until it has been compared with EOF. Narrowed earlier, a byte of
  // 0xFF could pass for the end of the file.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  const std::string expected =
      "\n\t/A\tU kunt een andere schermverhouding opgeven.\n"
      "\t\tDeze wordt bewaard in de file SCHERM.AFM.\n"
      "\t\tDe volgende keer dat u het programma start wordt de verhouding\n"
      "\t\tuit deze file gelezen en gebruikt.\n"
      "\n\t/G\tNormaal trekken hoekpunten en verbindingen een selectie aan.\n"
      "\t\tNu gebeurt dat niet meer.\n"
      "\n\t/P\tHet is mogelijk om tekeningen in postscript naar de file\n"
      "\t\tRE.VA te schrijven.\n"
      "\t\tTijdens werken met het programma activeer je dit schrijven met\n"
      "\t\t<Alt> P, uitzetten gaat ook weer met <Alt> P.\n"
      "\nMeer informatie over deze opties vindt u in de handleiding bij het programma.\n\n"
      "Aufruf: vistrano [Optionen] [DATEI]: öffnet DATEI (.fig, .p); --version: die Version\n"
      "Usage: vistrano [options] [FILE]: opens FILE (.fig, .p); --version: the version\n";
  EXPECT_EQ(text, expected);
}

// A display of 0.24 by 0.18 gives h = 0.75: the prompt area reaches up to 0.365 and the
// menu bar starts at 0.69875.
TEST(Layout, ViewportsForAspectThreeQuarters) {
  const double h = 0.75, px = 1.0 / 640, py = 1.0 / 480;
  struct Row {
    int tnr;
    Glimit window, viewport;
  };
  // The rows are samples. Areas 2 and 6 are the ends of a bar of five fields, each 0.2 wide. Areas
  // 7 and 12 are the ends of a column in steps of 0.055: 0.64 - 5 * 0.055 = 0.365, which is where
  // area 20 ends. Area 1 is drawn in by one pixel on each side.
  const std::vector<Row> rows = {
      {1, {-1, 1, -1, 1}, {0.2 + px, 1 - px, py, 0.695 - py}},
      {2, {-1, 1, -0.22, 0.275}, {0, 0.2, 0.69875, 0.75}},
      {6, {-1, 1, -0.22, 0.275}, {0.8, 1.0, 0.69875, 0.75}},
      {7, {-1, 1, -0.22, 0.275}, {0, 0.2, 0.64, 0.695}},
      {12, {-1, 1, -0.22, 0.275}, {0, 0.2, 0.365, 0.42}},
      {18, {-0.9, 0.9, -1.8, 1.8}, {0.21, 0.59, 0.02, 0.6811}},
      {19, {-0.9, 0.9, -1.8, 1.8}, {0.61, 0.99, 0.02, 0.6811}},
      {20, {-2, 2, 0, 8}, {0, 0.2, 0, 0.365}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tnr);
    const TransformationLayout t = layoutOf(row.tnr, h, px, py);
    EXPECT_DOUBLE_EQ(t.window.xmin, row.window.xmin);
    EXPECT_DOUBLE_EQ(t.window.xmax, row.window.xmax);
    EXPECT_DOUBLE_EQ(t.window.ymin, row.window.ymin);
    EXPECT_DOUBLE_EQ(t.window.ymax, row.window.ymax);
    // Viewports come out of sums and differences, so they get a small tolerance, far below the
    // pixel width of about 0.0016.
    EXPECT_NEAR(t.viewport.xmin, row.viewport.xmin, 1e-12);
    EXPECT_NEAR(t.viewport.xmax, row.viewport.xmax, 1e-12);
    EXPECT_NEAR(t.viewport.ymin, row.viewport.ymin, 1e-12);
    EXPECT_NEAR(t.viewport.ymax, row.viewport.ymax, 1e-12);
  }
}

// The kernel and the workstations as start-up opens them, in a directory of its own.
class Workstations : public ::testing::Test {
 protected:
  // A WSTYPE from the caller's environment would decide the screen type, so it is removed first.
  // The directory changes before anything is opened, because re.va is created in the current one.
  void SetUp() override {
    unsetenv("WSTYPE");
    std::filesystem::current_path(dir.path);
    platform.display = std::make_unique<ScriptDisplay>(parseScript("").script);
    errors = openKernel(program);
  }
  // Members are destroyed only after this has run, so the kernel is closed while the display and
  // the error file still exist, and the scratch directory is left before its object goes.
  void TearDown() override {
    gemergencyclosegks();
    unsetenv("WSTYPE");
    std::filesystem::current_path(startDir);
  }

  // Initialised when the fixture is constructed, thus before SetUp changes the directory.
  std::filesystem::path startDir = std::filesystem::current_path();
  ScratchDir dir{"workstations"};
  Platform platform;
  // Built from the platform, so it must be declared after it.
  Program program{platform};
  // Holds what openKernel returned until the kernel has been closed in TearDown.
  FilePtr errors;
};

// WSTYPE names the type as it is and leaves the pixel size at 1/640 by 1/200; without it
// the screen is a VGA.
TEST_F(Workstations, TypeAndPixelSize) {
  struct Row {
    const char* wstype;
    const char* type;
    double pixelHeight;
  };
  // The row without WSTYPE has to stay first: the loop sets the variable but does not remove it
  // between rows.
  const Row rows[] = {
      {nullptr, "vga", 1.0 / 480}, {"ega", "ega", 1.0 / 200}, {"hercules", "hercules", 1.0 / 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    if (row.wstype != nullptr) setenv("WSTYPE", row.wstype, 1);
    ASSERT_TRUE(chooseWorkstation(program));
    const LayoutState& layout = program.layout;
    EXPECT_EQ(layout.workstationType, row.type);
    EXPECT_DOUBLE_EQ(layout.pixelWidth, 1.0 / 640);
    EXPECT_DOUBLE_EQ(layout.pixelHeight, row.pixelHeight);
    EXPECT_DOUBLE_EQ(layout.screenAspect, layout.displaySizeY / layout.displaySizeX);
    // Width over height of the picture area: the menu column takes 0.2 of the width and the bar
    // 0.055 of the height. An aspect of 0.75 gives 0.8 / 0.695, about 1.151.
    EXPECT_DOUBLE_EQ(program.view.pictureShape, 0.8 / (layout.screenAspect - 0.055));
  }
}

// Menu requests range over the whole screen, requests on the solid over the picture area.
TEST_F(Workstations, EchoAreas) {
  ASSERT_TRUE(openScreen(program, false));
  const LayoutState& layout = program.layout;
  const double x = layout.displaySizeX, y = layout.displaySizeY;
  EXPECT_DOUBLE_EQ(layout.menuEchoArea.xmin, layout.defaultEchoArea.xmin);
  EXPECT_DOUBLE_EQ(layout.menuEchoArea.xmax, x);
  EXPECT_DOUBLE_EQ(layout.menuEchoArea.ymin, layout.defaultEchoArea.ymin);
  EXPECT_DOUBLE_EQ(layout.menuEchoArea.ymax, y);
  EXPECT_DOUBLE_EQ(layout.pictureEchoArea.xmin, 0.2 * x);
  EXPECT_DOUBLE_EQ(layout.pictureEchoArea.xmax, x);
  EXPECT_DOUBLE_EQ(layout.pictureEchoArea.ymin, 0);
  // The 0.055 is measured with the screen width as 1, so dividing by the aspect makes it a share
  // of the height. For 0.24 by 0.18 that is 0.055 / 0.75 = 0.0733, and the area ends at 0.9267 *
  // 0.18 = 0.1668, the same as 0.695 * 0.24.
  EXPECT_DOUBLE_EQ(layout.pictureEchoArea.ymax, (1 - 0.055 / layout.screenAspect) * y);
}

// A shutdown while a drawing still writes to the PostScript file closes the kernel and
// finishes the file all the same.
TEST_F(Workstations, ShutdownClosesAnActivePostScriptWorkstation) {
  ASSERT_TRUE(openScreen(program, true));
  ASSERT_TRUE(program.postscript.open);
  // GKS does not let an active workstation be closed, so the shutdown has to deactivate it first.
  // Activating it here by hand puts it in the state of a drawing in progress.
  gactivatews(2);
  closeWorkstations(program);
  std::vector<int> open;
  // The inquiry reports an error once the kernel is closed, so a result other than 0 is the wanted
  // one.
  EXPECT_NE(ginqopenws(&open), 0) << "the kernel is still open";
  std::ostringstream text;
  text << std::ifstream(dir.path / "re.va").rdbuf();
  EXPECT_TRUE(text.str().ends_with("copypage erasepage\n")) << text.str();
}

}  // namespace

/*
 * Sets up the kernel, the workstations and the division of the screen, and takes them down again.
 * openKernel comes first, then openScreen, whose steps depend on the aspect ratio and display size
 * found by chooseWorkstation, then setScreenLayout; closeWorkstations ends it. Viewports are in
 * coordinates where the screen is 1 wide and screenAspect high, and layoutOf is the one place that
 * computes them for the full layout. The PostScript workstation is optional, and postscript.open
 * tells the other functions whether it exists.
 */
#include "shell/layout.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "dialogs/failure_report.h"
#include "dialogs/menu_texts.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "files/failure_text.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "view/representations.h"
#include "view/writing_mark.h"
#include "workstations/workstation_types.h"

namespace {

// Height of one menu row in viewport units, for the title bar as well as for each entry.
constexpr double menuBand = 0.055;

void setTransformation(int tnr, const TransformationLayout& layout) {
  gsetwindow(tnr, layout.window);
  gsetviewport(tnr, layout.viewport);
}

// Asks the kernel's own list of open workstations, since gopenws is called without a result to
// test.
bool isOpen(int ws) {
  std::vector<int> open;
  ginqopenws(&open);
  for (const int id : open) {
    if (id == ws) return true;
  }
  return false;
}

}  // namespace

FilePtr openKernel(Program& program) {
  FilePtr errorFile(std::fopen("/dev/null", "w"));
  // Both callbacks hold references into program, so program has to outlive the open kernel. The
  // first only reports and notes the error; the dialog and the closing are left to
  // endFailedPostScript.
  gopengks(
      errorFile.get(), program.platform,
      [&postscript = program.postscript](int error) {
        std::fprintf(stderr, "vistrano: re.va: %s\n", writeFailureText(error).c_str());
        postscript.writeFailed = true;
        postscript.writeError = error;
      },
      [&shell = program.shell] { shell.pageWriteFailed = true; });
  return errorFile;
}

bool chooseWorkstation(Program& program) {
  LayoutState& layout = program.layout;
  layout.pixelWidth = 1.0 / 640;
  layout.pixelHeight = 1.0 / 200;
  const char* wstype = std::getenv("WSTYPE");
  if (wstype == nullptr) {
    // No adapter to ask on this platform: the detection always finds a VGA.
    layout.workstationType = "vga";
    layout.pixelHeight = 1.0 / 480;
  } else {
    layout.workstationType = wstype;
  }
  Gdspsize size;
  // The type is already stored at this point, so a caller can name it in its message when the
  // kernel does not know it.
  if (ginqmaxdssize(layout.workstationType, &size) != 0) return false;
  layout.displaySizeX = size.deviceX;
  layout.displaySizeY = size.deviceY;
  layout.screenAspect = size.deviceY / size.deviceX;
  // Width over height of the picture area, which spans x from 0.2 to 1 below the title bar. With
  // an aspect of 0.75 this is 0.8 / 0.695, about 1.15.
  program.view.pictureShape = 0.8 / (layout.screenAspect - menuBand);
  program.shell.startDrive = 3;
  return true;
}

TransformationLayout layoutOf(int tnr, double h, double px, double py) {
  const Glimit boxWindow{-1, 1, -0.22, 0.275};
  const Glimit sideWindow{-0.9, 0.9, -1.8, 1.8};
  // The picture is drawn in by one pixel on each side, px across and py up and down; zeros give
  // the full area.
  if (tnr == pictureView) return {{-1, 1, -1, 1}, {0.2 + px, 1 - px, py, h - menuBand - py}};
  if (tnr >= titleTransformation(1) && tnr <= titleTransformation(menuCount)) {
    const double i = tnr - titleTransformation(0);
    // Each title takes a fifth of the width: i = 2 gives x from 0.2 to 0.4. The small term leaves
    // a gap between the title box and the area below.
    return {boxWindow, {(i - 1) / 5, i / 5, h - menuBand + 0.005 * h, h}};
  }
  if (tnr >= entryTransformation(1) && tnr <= entryTransformation(entryCount)) {
    const double k = tnr - entryTransformation(0);
    // Entries hang below the title bar, one band each. With h = 0.75 the first runs from 0.64 to
    // 0.695 and the sixth from 0.365 to 0.42.
    return {boxWindow, {0, 0.2, h - menuBand * (k + 1), h - menuBand * k}};
  }
  if (tnr == leftView) return {sideWindow, {0.21, 0.59, 0.02, 0.98 * (h - menuBand)}};
  if (tnr == rightView) return {sideWindow, {0.61, 0.99, 0.02, 0.98 * (h - menuBand)}};
  // Any other number gets the prompt area. Its top, h - 0.385, is seven bands down, directly under
  // the title bar and six entries, so it has to change along with menuBand or the number of
  // entries.
  return {{-2, 2, 0, 8}, {0, 0.2, 0, h - 0.385}};
}

void setPictureTransformations(Program& program) {
  const double h = program.layout.screenAspect;
  setTransformation(pictureView, {{-1, 1, -1, 1}, {0.2, 1, 0, h - menuBand}});
  // The side-by-side views get their windows and viewports here; the loop in setScreenLayout stops
  // before them and sets only their priorities.
  for (const int tnr : {leftView, rightView}) setTransformation(tnr, layoutOf(tnr, h, 0, 0));
}

namespace {

// Creates re.va, or empties it, before the kernel writes to it; true when the PostScript
// workstation opened on it.
bool openPostScript() {
  // The file lives only as long as the if statement, so it is closed again before the kernel opens
  // re.va by name.
  if (FilePtr file(std::fopen("re.va", "w")); file == nullptr) {
    std::fputs("Openen van postcript file mislukt!\n", stdout);
    return false;
  }
  gopenws(psWs, "re.va", "postscript");
  return isOpen(psWs);
}

// Line type, width and marker type, size come from the bundles; colours and the text and
// fill attributes are set one by one.
void setRepresentations(const Program& program) {
  gsetasf({GBUNDLED, GBUNDLED, GINDIVIDUAL, GBUNDLED, GBUNDLED, GINDIVIDUAL, GINDIVIDUAL,
           GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL});
  setScreenRepresentations(screenWs);
  if (program.postscript.open) setPostScriptRepresentations(psWs);
}

// The locator's default echo area, the whole screen for menu requests and the picture
// area for requests on the solid.
void keepEchoAreas(LayoutState& layout) {
  Gdefloc defaults;
  ginqdefloc(layout.workstationType, locatorDevice, &defaults);
  layout.defaultEchoArea = defaults.echoArea;
  layout.menuEchoArea = defaults.echoArea;
  // Only the upper limits are widened to the display's; the lower ones stay those of the default
  // area.
  layout.menuEchoArea.xmax = layout.displaySizeX;
  layout.menuEchoArea.ymax = layout.displaySizeY;
  // The picture's viewport in device coordinates: with an aspect of 0.75 the top lies at 1 - 0.055
  // / 0.75, about 0.927 of the display height.
  layout.pictureEchoArea = {0.2 * layout.displaySizeX, layout.displaySizeX, 0,
                            (1 - menuBand / layout.screenAspect) * layout.displaySizeY};
}

}  // namespace

void openWorkstations(Program& program, bool psRequested) {
  LayoutState& layout = program.layout;
  gopenws(screenWs, "stdout", layout.workstationType);
  if (psRequested) program.postscript.open = openPostScript();
  if (program.postscript.open) gsetwswindow(psWs, {0, 1, 0, 1});
  // The workstation window has the screen's own proportions, so the viewports up to screenAspect
  // fill the display undistorted.
  gsetwswindow(screenWs, {0, 1, 0, layout.screenAspect});
  gactivatews(screenWs);
  setRepresentations(program);
  // GKS gives a located point to the transformation of highest input priority whose viewport holds
  // it. Transformation 0 covers the whole unit square and starts highest, so it would otherwise
  // take the points in the picture.
  gsetviewportpri(pictureView, unitTransformation, GHIGHER);
  keepEchoAreas(layout);
}

bool openScreen(Program& program, bool psRequested) {
  // Has to come first: both later steps use the screenAspect it stores.
  if (!chooseWorkstation(program)) return false;
  setPictureTransformations(program);
  openWorkstations(program, psRequested);
  return true;
}

void setScreenLayout(Program& program) {
  const LayoutState& layout = program.layout;
  const double h = layout.screenAspect;
  for (int tnr = pictureView; tnr <= entryTransformation(entryCount); ++tnr) {
    // Redefines the picture viewport too, now with the pixel margin that setPictureTransformations
    // leaves out.
    setTransformation(tnr, layoutOf(tnr, h, layout.pixelWidth, layout.pixelHeight));
  }
  setTransformation(promptTransformation, layoutOf(promptTransformation, h, 0, 0));
  for (int tnr = titleTransformation(1); tnr <= entryTransformation(entryCount); ++tnr) {
    gsetviewportpri(tnr, unitTransformation, GHIGHER);
  }
  gsetviewportpri(leftView, unitTransformation, GHIGHER);
  gsetviewportpri(rightView, leftView, GHIGHER);
  // Without a mouse the prompt area stays below transformation 0, as GKS at first ranks lower
  // numbers higher.
  if (program.prompt.mousePresent) {
    gsetviewportpri(promptTransformation, unitTransformation, GHIGHER);
  }
  setTextDefaults(program);
}

// The PostScript workstation is active only while a drawing goes to the file; whatever
// is still active is deactivated first, as an active workstation cannot be closed.
void closeWorkstations(Program& program) {
  std::vector<int> active;
  ginqactivews(&active);
  for (const int ws : active) gdeactivatews(ws);
  gclosews(screenWs);
  // endFailedPostScript may have closed this workstation already and cleared the flag. The kernel
  // itself comes last, because GKS can be closed only when no workstation is open.
  if (program.postscript.open) gclosews(psWs);
  gclosegks();
}

void endFailedPostScript(Program& program) {
  PostScriptState& postscript = program.postscript;
  // writeFailed stays set afterwards, but open is cleared below, so a second call does nothing and
  // the failure is shown once.
  if (!postscript.writeFailed || !postscript.open) return;
  clearPromptArea(program);
  showPromptLine(program, 1, "re.va");
  reportFailureWhy(program, writeFailureText(postscript.writeError),
                   {.line = 2, .okLine = 4, .firstFree = 2});
  clearPromptArea(program);
  // The mark is dealt with before the workstation is closed and its flags are cleared.
  if (writingPostScript(program)) showWritingMark(program, false);
  gclosews(psWs);
  postscript.open = false;
  postscript.active = false;
}

#include "shell/layout.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "dialogs/failure_report.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "files/failure_text.h"
#include "program/program.h"
#include "view/writing_mark.h"
#include "workstations/workstation_types.h"

namespace {

constexpr int psWs = 2;
constexpr double menuBand = 0.055;

void setTransformation(int tnr, const TransformationLayout& layout) {
  gsetwindow(tnr, layout.window);
  gsetviewport(tnr, layout.viewport);
}

struct ColourRep {
  int index;
  Gcobundl colour;
};

// White background, blue ink and text, orange frames, light blue, green for the second
// stereo image, black. The PostScript file prints ink and text black and index 4 grey.
constexpr std::array<ColourRep, 7> screenColours = {{{0, {1, 1, 1}},
                                                     {1, {0, 0, 1}},
                                                     {2, {0, 0, 1}},
                                                     {3, {1, 0.4, 0}},
                                                     {4, {0.3, 0.6, 1}},
                                                     {5, {0, 1, 0}},
                                                     {15, {0, 0, 0}}}};
constexpr std::array<ColourRep, 4> postScriptColours = {
    {{1, {0, 0, 0}}, {2, {0, 0, 0}}, {3, {1, 0.4, 0}}, {4, {0.8, 0.8, 0.8}}}};

void setColourReps(int ws, std::span<const ColourRep> reps) {
  for (const ColourRep& rep : reps) gsetcolourrep(ws, rep.index, rep.colour);
}

void setLineReps(int ws) {
  gsetlinerep(ws, 2, {1, 1.0, 1});
  gsetlinerep(ws, 3, {2, 1.0, 2});
  gsetlinerep(ws, 4, {1, 2.5, 1});
  gsetlinerep(ws, 5, {2, 2.5, 1});
  gsetlinerep(ws, 6, {1, 1.0, 0});
  gsetlinerep(ws, 7, {3, 1.0, 2});
}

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
  gopengks(errorFile.get(), program.platform, [&shell = program.shell](int error) {
    std::fprintf(stderr, "vistrano: re.va: Schreiben mißlungen (%s)\n", std::strerror(error));
    shell.psWriteFailed = true;
    shell.psWriteError = error;
  });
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
  if (ginqmaxdssize(layout.workstationType, &size) != 0) return false;
  layout.displaySizeX = size.deviceX;
  layout.displaySizeY = size.deviceY;
  layout.screenAspect = size.deviceY / size.deviceX;
  program.view.pictureShape = 0.8 / (layout.screenAspect - menuBand);
  program.shell.startDrive = 3;
  program.shell.currentDrive = 3;
  return true;
}

TransformationLayout layoutOf(int tnr, double h, double px, double py) {
  const Glimit boxWindow{-1, 1, -0.22, 0.275};
  const Glimit sideWindow{-0.9, 0.9, -1.8, 1.8};
  if (tnr == 1) return {{-1, 1, -1, 1}, {0.2 + px, 1 - px, py, h - menuBand - py}};
  if (tnr >= 2 && tnr <= 6) {
    const double i = tnr - 1;
    return {boxWindow, {(i - 1) / 5, i / 5, h - menuBand + 0.005 * h, h}};
  }
  if (tnr >= 7 && tnr <= 12) {
    const double k = tnr - 6;
    return {boxWindow, {0, 0.2, h - menuBand * (k + 1), h - menuBand * k}};
  }
  if (tnr == 18) return {sideWindow, {0.21, 0.59, 0.02, 0.98 * (h - menuBand)}};
  if (tnr == 19) return {sideWindow, {0.61, 0.99, 0.02, 0.98 * (h - menuBand)}};
  return {{-2, 2, 0, 8}, {0, 0.2, 0, h - 0.385}};
}

void setPictureTransformations(Program& program) {
  const double h = program.layout.screenAspect;
  setTransformation(1, {{-1, 1, -1, 1}, {0.2, 1, 0, h - menuBand}});
  for (const int tnr : {18, 19}) setTransformation(tnr, layoutOf(tnr, h, 0, 0));
}

namespace {

// Creates re.va, or empties it, before the kernel writes to it; 2 when the PostScript
// workstation opened on it, else 0.
int openPostScript() {
  if (FilePtr file(std::fopen("re.va", "w")); file == nullptr) {
    std::fputs("Openen van postcript file mislukt!\n", stdout);
    return 0;
  }
  gopenws(psWs, "re.va", "postscript");
  return isOpen(psWs) ? psWs : 0;
}

// Line type, width and marker type, size come from the bundles; colours and the text and
// fill attributes are set one by one.
void setRepresentations(const Program& program) {
  gsetasf({GBUNDLED, GBUNDLED, GINDIVIDUAL, GBUNDLED, GBUNDLED, GINDIVIDUAL, GINDIVIDUAL,
           GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL});
  setColourReps(screenWs, screenColours);
  setLineReps(screenWs);
  if (program.shell.psWorkstation != 0) {
    setColourReps(psWs, postScriptColours);
    setLineReps(psWs);
  }
  gsetmarkerrep(screenWs, 2, {5, 3.0, 1});
  gsetmarkerrep(screenWs, 3, {5, 2.0, 1});
}

// The locator's default echo area, the whole screen for menu requests and the picture
// area for requests on the solid.
void keepEchoAreas(LayoutState& layout) {
  Gdefloc defaults;
  ginqdefloc(layout.workstationType, 1, &defaults);
  layout.defaultEchoArea = defaults.echoArea;
  layout.menuEchoArea = defaults.echoArea;
  layout.menuEchoArea.xmax = layout.displaySizeX;
  layout.menuEchoArea.ymax = layout.displaySizeY;
  layout.pictureEchoArea = {0.2 * layout.displaySizeX, layout.displaySizeX, 0,
                            (1 - menuBand / layout.screenAspect) * layout.displaySizeY};
}

}  // namespace

void openWorkstations(Program& program, bool psRequested) {
  LayoutState& layout = program.layout;
  gopenws(screenWs, "stdout", layout.workstationType);
  if (psRequested) program.shell.psWorkstation = openPostScript();
  if (program.shell.psWorkstation != 0) gsetwswindow(psWs, {0, 1, 0, 1});
  gsetwswindow(screenWs, {0, 1, 0, layout.screenAspect});
  gactivatews(screenWs);
  setRepresentations(program);
  gsetviewportpri(1, 0, GHIGHER);
  keepEchoAreas(layout);
}

bool openScreen(Program& program, bool psRequested) {
  if (!chooseWorkstation(program)) return false;
  setPictureTransformations(program);
  openWorkstations(program, psRequested);
  return true;
}

void setScreenLayout(Program& program) {
  const LayoutState& layout = program.layout;
  const double h = layout.screenAspect;
  for (int tnr = 1; tnr <= 12; ++tnr) {
    setTransformation(tnr, layoutOf(tnr, h, layout.pixelWidth, layout.pixelHeight));
  }
  setTransformation(20, layoutOf(20, h, 0, 0));
  for (int tnr = 2; tnr <= 12; ++tnr) gsetviewportpri(tnr, 0, GHIGHER);
  gsetviewportpri(18, 0, GHIGHER);
  gsetviewportpri(19, 18, GHIGHER);
  if (program.prompt.mousePresent != 0) gsetviewportpri(20, 0, GHIGHER);
  setTextDefaults(program);
}

// The PostScript workstation is active only while a drawing goes to the file; whatever
// is still active is deactivated first, as an active workstation cannot be closed.
void closeWorkstations(Program& program) {
  std::vector<int> active;
  ginqactivews(&active);
  for (const int ws : active) gdeactivatews(ws);
  gclosews(screenWs);
  if (program.shell.psWorkstation != 0) gclosews(psWs);
  gclosegks();
}

void endFailedPostScript(Program& program) {
  ShellState& shell = program.shell;
  if (!shell.psWriteFailed || shell.psWorkstation == 0) return;
  clearPromptArea(program, 0);
  showPromptLine(program, 1, 1, "re.va");
  reportFailureWhy(program, writeFailureText(shell.psWriteError),
                   {.line = 2, .okLine = 4, .firstFree = 2});
  clearPromptArea(program, 0);
  if (writingPostScript(program)) showWritingMark(program, false);
  gclosews(psWs);
  shell.psWorkstation = 0;
  shell.psActive = 0;
}

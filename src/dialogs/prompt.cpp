/*
 * Writes, erases and frames things in the prompt column and asks the user for a point, key or
 * wheel notch there. Erasing keeps no record of what was written: it repeats the face choice and
 * the extent inquiry, so it needs the same line, right limit and text as the writing. The helpers
 * change global GKS state and put font 1 and centre/half alignment back before they return, which
 * later drawing counts on. requestPromptPoint leaves its answer in program.prompt, and
 * pointInButton can test such a point against the corners that promptButton returned.
 */
#include "dialogs/prompt.h"

#include <algorithm>

#include "dialogs/drive_box.h"
#include "dialogs/keys.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "view/writing_mark.h"

namespace {

constexpr double textX = -1.8;
constexpr double columnRight = 2;

Gpoint linePoint(int line) {
  return {textX, 8.0 - line};
}
// Column 0 is the edge of the area, not the start of the text: that lies at column 0.8, as -2 +
// 0.25 * 0.8 = -1.8.
double columnX(double column) {
  return -2 + 0.25 * column;
}

void alignLeftBottom() {
  gsettextalign({GAH_LEFT, GAV_BOTTOM});
}
void alignCentreHalf() {
  gsettextalign({GAH_CENTRE, GAV_HALF});
}

// The corners run from lower left through lower right and upper right to upper left, so [1].x is
// where the text ends. The result depends on the transformation, alignment, font and height set at
// the time, so callers set these first.
std::array<Gpoint, 4> extentOf(const Gpoint& at, std::string_view text) {
  Gextent extent;
  ginqtextextent(screenWs, at, text, &extent);
  return extent.corners;
}

void fillRectangle(const std::array<Gpoint, 4>& corners, Gflinter interior, int colour) {
  gsetfillintstye(interior);
  gsetfillcolour(colour);
  gfillarea(corners);
}

// Erasing: the area filled with colour 0 and its outline drawn in colour 0.
void eraseRectangle(const std::array<Gpoint, 4>& corners) {
  fillRectangle(corners, GSOLID, 0);
  fillRectangle(corners, GHOLLOW, 0);
}

void drawLine(std::initializer_list<Gpoint> points, int colour) {
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  gpolyline(std::span<const Gpoint>(points.begin(), points.size()));
}

// A text that would reach past its right limit (the prompt column's edge, or a frame
// inside it) in the screen font is written in its narrow face (text font 2), so that it
// is whole and the frame line stays.
void selectFaceFor(const Gpoint& at, std::string_view text, double right) {
  // Measuring starts from font 1 whatever was set before, so writing and erasing the same text
  // arrive at the same face. The caller puts font 1 back.
  gsettextfontprec({1, 0});
  if (extentOf(at, text)[1].x > right) gsettextfontprec({2, 0});
}

}  // namespace

bool promptTextFits(int line, double right, std::string_view text) {
  gselnormtran(promptTransformation);
  alignLeftBottom();
  // Measured in the narrow face because that is the last resort of selectFaceFor: a text too wide
  // here fits in neither face.
  gsettextfontprec({2, 0});
  const bool fits = extentOf(linePoint(line), text)[1].x <= right;
  gsettextfontprec({1, 0});
  alignCentreHalf();
  return fits;
}

void setTextDefaults(const Program& program) {
  gsettextalign({GAH_CENTRE, GAV_HALF});
  gsettextcolour(program.layout.textColour);
  gsetcharheight(0.5);
  gsetcharexp(0.6);
  gsetcharspace(0.1);
}

void waitForButtonsReleased(Platform& platform) {
  while (mouseStatus(platform).buttons != 0) waitForInput(platform);
}

void writePromptText(Program& program, int line, std::string_view text, int colour) {
  writePromptTextWithin(program, line, columnRight, text, colour);
}

// The text is not shortened: one too wide even for the narrow face is still written whole, so
// promptTextFits has to be asked beforehand. The text colour stays at the given one.
void writePromptTextWithin(Program&, int line, double right, std::string_view text, int colour) {
  gselnormtran(promptTransformation);
  alignLeftBottom();
  gsettextcolour(colour);
  selectFaceFor(linePoint(line), text, right);
  gtext(linePoint(line), text);
  gsettextfontprec({1, 0});
  alignCentreHalf();
}

void showPromptLine(Program& program, int line, std::string_view text) {
  showPromptLineWithin(program, line, columnRight, text);
}

void erasePromptLine(Program& program, int line, std::string_view text) {
  erasePromptLineWithin(program, line, columnRight, text);
}

void showPromptLines(Program& program, int first, std::initializer_list<std::string_view> utf8) {
  int line = first;
  // Converted before the call, so that the width is measured on the same characters that are
  // written.
  for (const std::string_view text : utf8) showPromptLine(program, line++, cp437(text));
}

void showPromptLineWithin(Program& program, int line, double right, std::string_view text) {
  writePromptTextWithin(program, line, right, text, program.layout.textColour);
  gsettextcolour(program.layout.textColour);
  gselnormtran(pictureView);
}

void erasePromptLineWithin(Program& program, int line, double right, std::string_view text) {
  gselnormtran(promptTransformation);
  alignLeftBottom();
  // A different right limit could choose the other face here, and the measured rectangle would no
  // longer match the text on the screen.
  selectFaceFor(linePoint(line), text, right);
  eraseRectangle(extentOf(linePoint(line), text));
  gsettextfontprec({1, 0});
  alignCentreHalf();
  gsettextcolour(program.layout.textColour);
  gselnormtran(pictureView);
}

void clearPromptArea(Program& program, TopEdge top) {
  gselnormtran(promptTransformation);
  if (top == TopEdge::erased) drawLine({{-2, 8}, {2, 8}}, 0);
  fillRectangle({{{-2, 0}, {2, 0}, {2, 8}, {-2, 8}}}, GSOLID, 0);
  // The fill reaches x = 2 and y = 8, where the frame lines run, so they can only be drawn after
  // it.
  drawLine({{2, 0}, {2, 8}}, program.layout.frameColour);
  if (program.shell.currentMenu == 3) drawLine({{-2, 8}, {2, 8}}, program.layout.frameColour);
}

void clearPicture(Program& program) {
  gselnormtran(pictureView);
  eraseRectangle({{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}});
  program.letters = {};
  if (writingPostScript(program)) showWritingMark(program, true);
}

std::array<Gpoint, 4> promptButtonCorners(int line, double column, std::string_view text) {
  gselnormtran(promptTransformation);
  alignLeftBottom();
  const std::array<Gpoint, 4> extent = extentOf(linePoint(line), text);
  alignCentreHalf();
  const double left = columnX(column);
  const double right = extent[1].x;
  const double bottom = extent[0].y;
  const double top = extent[3].y + 0.1;
  return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

PromptButton promptButton(Program&, int line, double column, int colour, std::string_view text,
                          bool hatched, double value) {
  const PromptButton button{value, promptButtonCorners(line, column, text)};
  // Colour 0 with hatched removes just the hatching and lets the outline stand; colour 0 without
  // it removes the outline.
  if (colour != 0 || !hatched) fillRectangle(button.corners, GHOLLOW, colour);
  if (hatched) fillRectangle(button.corners, GHATCH, colour);
  return button;
}

// The borders count as inside. Only coordinates are compared, so the caller must know that the
// point belongs to the prompt transformation.
bool pointInButton(const Gpoint& point, const PromptButton& button) {
  const Gpoint& lowerLeft = button.corners[0];
  const Gpoint& upperRight = button.corners[2];
  return lowerLeft.x <= point.x && point.x <= upperRight.x && lowerLeft.y <= point.y &&
         point.y <= upperRight.y;
}

// The echo area of a request: the prompt area (its lower half for lowerHalf), or with
// the picture the rectangle that holds both.
Glimit promptEchoArea(const Program& program, PromptRequest request, const PromptEnds& ends) {
  Glimit area = program.prompt.echoArea;
  if (request == PromptRequest::lowerHalf) area.ymax /= 2;
  if (!ends.picture) return area;
  const Glimit& picture = program.layout.pictureEchoArea;
  // The rectangle around both areas can also contain points of neither, which is why
  // requestPromptPoint checks the transformation of the answer.
  return {std::min(area.xmin, picture.xmin), std::max(area.xmax, picture.xmax),
          std::min(area.ymin, picture.ymin), std::max(area.ymax, picture.ymax)};
}

void requestPromptPoint(Program& program, PromptRequest request, PromptEnds ends) {
  PromptState& prompt = program.prompt;
  const bool held = request == PromptRequest::held;
  const Glimit area = promptEchoArea(program, request, ends);
  Platform& platform = program.platform;
  // Done once, ahead of the loop, so a key pressed while the request is being repeated is not
  // lost.
  if (!ends.typedAhead) flushKeys(platform);
  for (;;) {
    // The cross starts at the last pick, on a repeated request too.
    ginitloc(screenWs, locatorDevice, {prompt.pickTransform, prompt.pickPoint},
             locatorEcho::trackingCross, area, Glocrec{.endOnKey = true, .endOnWheel = ends.wheel});
    if (!held) mouseReset(platform);
    Gqloc answer;
    greqloc(screenWs, locatorDevice, &answer);
    // Cleared on each pass, so that a key or notch from an earlier answer is not taken for this
    // one.
    prompt.pickKey.reset();
    prompt.pickWheel = 0;
    // A key is looked for before the wheel and the buttons. As one is already waiting, readKey
    // returns without a pause; the pick's transformation and point keep their former values.
    if (answer.status == GNONE && keyWaiting(platform)) {
      prompt.pickStatus = GNONE;
      prompt.pickKey = readKey(program);
      if (*prompt.pickKey == key::none) continue;
      return;
    }
    // The notch is taken from the platform only if the caller asked for the wheel.
    if (ends.wheel) prompt.pickWheel = mouseTakeWheelNotch(platform);
    if (prompt.pickWheel != 0) {
      prompt.pickStatus = GNONE;
      return;
    }
    prompt.pickStatus = answer.status;
    prompt.pickTransform = answer.loc.transform;
    prompt.pickPoint = answer.loc.position;
    if (!held && prompt.mousePresent) waitForButtonsReleased(platform);
    if (answer.status == GNONE) {
      // Ended without a point, key or notch: the pick moves to the middle of the prompt window,
      // (0, 4), where the next request will start.
      prompt.pickTransform = promptTransformation;
      prompt.pickPoint = {0, 4};
      return;
    }
    if (prompt.pickTransform == promptTransformation ||
        prompt.pickTransform == driveBoxTransformation ||
        (ends.picture && prompt.pickTransform == pictureView))
      return;
    // A point elsewhere is asked for again: a button still down (held) would answer at
    // once, again and again, until released.
    if (held && prompt.mousePresent) waitForButtonsReleased(platform);
  }
}

void showArrow(Program& program, int kind, int line, int colour, std::string_view text) {
  if (kind >= 2 && kind <= 5) {
    // Indexed by kind - 2, so the order must follow the arrow constants: left, right, up, down.
    // Kind 4, up, takes the third code, 24. The array has no closing zero, hence the view of
    // length 1.
    constexpr char arrows[] = {27, 26, 24, 25};
    const std::string_view arrow(&arrows[kind - 2], 1);
    gselnormtran(promptTransformation);
    alignLeftBottom();
    // The place follows from the width of the text, so erasing needs the same text and line as
    // drawing.
    const Gpoint at{extentOf(linePoint(line), text)[1].x + 0.2, 8.0 - line};
    if (colour == 0) {
      eraseRectangle(extentOf(at, arrow));
    } else {
      gsettextcolour(colour);
      gtext(at, arrow);
      gsettextcolour(program.layout.textColour);
    }
    alignCentreHalf();
  }
  // Reached for an unknown kind too, which draws nothing.
  gselnormtran(pictureView);
}

void drawKeyCap(Program&, int line, int column, int colour) {
  const double x0 = -1.8 + 0.25 * column;
  const double y0 = 7.75 - line;
  const double x1 = x0 + 0.1875;
  gselnormtran(promptTransformation);
  drawLine({{x0, y0},
            {x0 + 0.85, y0},
            {x1 + 0.85, y0 + 0.25},
            {x1 + 0.85, y0 + 1.25},
            {x1, y0 + 1.25},
            {x0, y0 + 1},
            {x0, y0}},
           colour);
  // The first line was the closed outline of the solid key; these two add the inner edges of the
  // front face and the slanting one at its upper right corner.
  drawLine({{x0 + 0.85, y0}, {x0 + 0.85, y0 + 1}, {x0, y0 + 1}}, colour);
  drawLine({{x0 + 0.85, y0 + 1}, {x1 + 0.85, y0 + 1.25}}, colour);
}

void drawKeyFrame(Program&, int line, int column, int colour) {
  const double x = -1.8 + 0.25 * column;
  const double y = 8.0 - line;
  gselnormtran(promptTransformation);
  fillRectangle({{{x, y}, {x + 0.85, y}, {x + 0.85, y + 1}, {x, y + 1}}}, GHOLLOW, colour);
}

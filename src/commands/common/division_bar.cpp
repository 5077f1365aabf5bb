/*
 * Draws a row of digits in the picture and turns clicks on them into changes of the division
 * settings. showDivisionBar measures one box per digit, and the caller passes these boxes back to
 * chooseDivisionDigit for each click. The active digits live in settings.divisionDigits; an empty
 * string means off and is shown by the mark on 0. Digits can only be added one by one, and 0
 * removes them all together.
 */
#include "commands/common/division_bar.h"

#include <string>

#include "commands/common/scene_redraw.h"
#include "geometry/picking.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/division_marks.h"

namespace {

constexpr Gpoint barStart{-0.7, -1.0};
constexpr std::string_view digitTexts = "0 1 2 3 4 5 6 7 8 9";

std::string barText() {
  return cp437("Anzahl Teilpunkte auf den Kanten: ") + std::string(digitTexts);
}

void alignBar() {
  gsettextalign({GAH_LEFT, GAV_BOTTOM});
}

void alignDefault() {
  gsettextalign({GAH_CENTRE, GAV_HALF});
}

// The text cell of digit k: from the end of the text before it to the end of the digit.
PromptButton digitBox(const std::string& text, int k) {
  // The digits stand two characters apart at the end of the text, 19 characters in all, so digit 3
  // is at text.size() - 19 + 6. Its box runs between the concatenation points of two prefixes. GKS
  // reckons these with the current alignment, so alignBar must still be in force.
  const std::size_t at = text.size() - digitTexts.size() + 2 * static_cast<std::size_t>(k);
  Gextent before, through;
  ginqtextextent(screenWs, barStart, text.substr(0, at), &before);
  ginqtextextent(screenWs, barStart, text.substr(0, at + 1), &through);
  const double left = before.concat.x, right = through.concat.x;
  const double bottom = through.corners[0].y, top = through.corners[2].y;
  return {static_cast<double>(k), {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}}};
}

// An active digit is written in inverse video, as the marks of the menus; an inactive one
// in the text colour (its opaque cell wipes the mark).
void markDigit(const Program& program, const DivisionBar& bar, int k, bool on) {
  const PromptButton& box = bar.digits[static_cast<std::size_t>(k)];
  gselnormtran(pictureView);
  alignBar();
  gsettextcolour(on ? 0 : program.layout.textColour);
  // The left edge of the box and the bar's own baseline put the digit exactly over the one already
  // written.
  gtext({box.corners[0].x, barStart.y}, digitTexts.substr(2 * static_cast<std::size_t>(k), 1));
  gsettextcolour(program.layout.textColour);
  alignDefault();
}

bool digitActive(const std::string& digits, int k) {
  return digits.find(static_cast<char>('0' + k)) != std::string::npos;
}

void switchDivisionsOff(Program& program, const DivisionBar& bar) {
  Settings& settings = program.settings;
  if (settings.divisionDigits.empty()) return;
  // The marks are wiped in colour 0 while divisionDigits still names them; clearing the string
  // first would lose which points to wipe.
  drawDivisionMarks(program, program.slots.workSolid, 0, false);
  for (int k = 1; k <= 9; ++k)
    if (digitActive(settings.divisionDigits, k)) markDigit(program, bar, k, false);
  settings.divisionDigits.clear();
  settings.divisionsActive = false;
  markDigit(program, bar, 0, true);
  // Wiping the marks can leave gaps in the edges they lay on, so the scene is drawn again.
  drawScene(program);
}

void addDivisionDigit(Program& program, const DivisionBar& bar, int k) {
  Settings& settings = program.settings;
  // The mark on 0 stands for an empty string, so it goes when the first digit comes.
  if (settings.divisionDigits.empty()) markDigit(program, bar, 0, false);
  // A digit that is already active changes nothing; a second click does not switch it off.
  if (digitActive(settings.divisionDigits, k)) return;
  settings.divisionDigits = withDivisionDigit(settings.divisionDigits, k);
  markDigit(program, bar, k, true);
  settings.divisionsActive = true;
  drawDivisionMarks(program, program.slots.workSolid, program.layout.inkColour, true);
}

}  // namespace

DivisionBar showDivisionBar(Program& program) {
  const std::string text = barText();
  gselnormtran(pictureView);
  alignBar();
  gsettextcolour(program.layout.textColour);
  gtext(barStart, text);
  DivisionBar bar;
  for (int k = 0; k <= 9; ++k) bar.digits[static_cast<std::size_t>(k)] = digitBox(text, k);
  alignDefault();
  const std::string& digits = program.settings.divisionDigits;
  if (digits.empty()) markDigit(program, bar, 0, true);
  for (int k = 1; k <= 9; ++k)
    if (digitActive(digits, k)) markDigit(program, bar, k, true);
  if (!digits.empty())
    drawDivisionMarks(program, program.slots.workSolid, program.layout.inkColour, false);
  gselnormtran(pictureView);
  return bar;
}

void chooseDivisionDigit(Program& program, const DivisionBar& bar, const Gpoint& position) {
  for (const PromptButton& box : bar.digits) {
    if (!pointInButton(position, box)) continue;
    const int k = static_cast<int>(box.value);
    if (k == 0) {
      switchDivisionsOff(program, bar);
    } else {
      addDivisionDigit(program, bar, k);
    }
    gselnormtran(pictureView);
    return;
  }
}

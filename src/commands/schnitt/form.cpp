#include "commands/schnitt/form.h"

#include <cmath>
#include <string>
#include <string_view>

#include "commands/common/command_keys.h"
#include "commands/common/face_on.h"
#include "commands/common/scene_redraw.h"
#include "commands/common/scoped_value.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "geometry/measures.h"
#include "geometry/section.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"
#include "text/decimal_text.h"
#include "view/corner_labels.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

void showMeasure(Program& program, int line, std::string_view label, double value) {
  showPromptLine(program, line, std::string(label) + fixedDecimals(value, 1));
}

// The left view: the solid with its cut, RI with its key cap and OF with its key frame.
void showSolidMeasures(Program& program) {
  SolidSlots& slots = program.slots;
  frameView(program, leftView);
  drawSolid(program, slots.workSolid, leftView);
  drawSolid(program, slots.section, leftView);
  if (!program.settings.showNames) labelCorners(program, slots.section, 1, false, true);
  const SolidMeasures measures = measureVolume(slots.workSolid);
  showMeasure(program, 2, "RI: ", measures.volume);
  drawKeyCap(program, 2, 10, 1);
  showMeasure(program, 4, "OF: ", measures.surfaceArea);
  drawKeyFrame(program, 4, 10, 1);
}

// The section turns face-on in the right view, step by step, with neither the steps nor
// the letters of Namen drawn. Without Namen it is then centred in the view and lettered
// from "A"; the final state is drawn once more, so that it alone reaches the PostScript
// file, with the letters of Namen when that is on.
void showSectionFaceOn(Program& program) {
  Solid& section = program.slots.section;
  showAllSectionSides(section);
  const bool hadNames = program.settings.showNames;
  {
    const ScopedValue notWriting(program.postscript.active, false);
    const ScopedValue namesOff(program.settings.showNames, false);
    drawSolid(program, section, rightView);
    turnCutFaceOn(program, {.withSolid = false, .view = rightView, .redraw = true});
    if (!hadNames) {
      eraseSolid(program, section, rightView);
      labelCorners(program, section, 1, true, true);
    }
  }
  drawSolid(program, section, rightView);
}

void showTurnPrompt(Program& program) {
  showPromptLine(program, 6, cp437("Fläche drehen:"));
  if (program.prompt.mousePresent) {
    showPromptLine(program, 7, "Links   Rechts");
    showPromptLine(program, 8, "Ok");
    setPromptButtons(program, {.first = 0, .last = 0, .line = 7}, " Links", key::end);
    setPromptButtons(program, {.first = 1, .last = 1, .line = 7, .column = 8}, "        Rechts",
                     key::pageDown);
    setPromptButtons(program,
                     {.first = 3, .last = promptButtonCount - 1, .line = 8, .visible = false},
                     " Ok", key::enter);
    setPromptButtons(program, {.first = 2, .last = 2, .line = 8}, " Ok", key::enter);
  } else {
    showPromptLine(program, 7, "<End> o. <PgDn>");
    showPromptLine(program, 8, "Return: Ok");
  }
}

}  // namespace

void turnFaceInView(Program& program) {
  if (program.slots.workSolid.vertices.empty()) return;
  showTurnPrompt(program);
  gselnormtran(rightView);
  const TurnState& turn = program.turn;
  // A tenth of the turning step: one degree with the steps the program starts with.
  const double step = turn.turnStep > 0.1 ? turn.turnStep / 10 : turn.turnStep;
  const double s = std::sin(step);
  const double c = std::cos(step);
  // Every press counts: one made during the pause after a step is taken after it.
  for (int key = readCommandKey(program); key != key::enter;
       key = readCommandKey(program, TypedAhead::kept)) {
    if (key == key::pageDown || key == key::end) {
      if (program.postscript.active) drawSolid(program, program.slots.workSolid, leftView);
      turnInScreenPlane(program, program.slots.section, key == key::pageDown ? s : -s, c, rightView,
                        true);
    }
    pauseKeepingKeys(program.platform, shortPauseMs);
  }
  clearPromptArea(program);
}

void showForm(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  clearPicture(program);
  showSolidMeasures(program);
  frameView(program, rightView);
  if (!cutExists(slots.section)) {
    waitForOk(program, 7);
  } else {
    // The face-on turn works on the section itself; it is put back afterwards.
    const Solid before = slots.section;
    const ScopedValue unhatched(program.settings.hatchSection, false);
    showSectionFaceOn(program);
    showMeasure(program, 5, "SF: ", measureSectionArea(slots.section));
    drawKeyFrame(program, 5, 10, 1);
    turnFaceInView(program);
    slots.section = before;
  }
  projectScene(program);
  clearPromptArea(program);
  clearPicture(program);
  drawScene(program);
}

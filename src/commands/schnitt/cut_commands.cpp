/*
 * Deletes a cut, makes a new one from three picked points, and keeps the section and its backup in
 * step. pickCutPoints leaves its result in pickedPoints and confirmCut takes it from there; an
 * empty list means that there is nothing to build. confirmCut renews the backup only once the user
 * accepts the new section, so a refused cut leaves no trace in it. restoreSection builds the sides
 * anew from the backup's ring instead of copying edges.
 */
#include "commands/schnitt/cut_commands.h"

#include "commands/common/point_picking.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "geometry/cut.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_drawing.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

void showPickingPrompt(Program& program) {
  showPromptLines(program, 1, {"Wähle 3 Punkte", "für einen", "Schnitt."});
  if (program.prompt.mousePresent) {
    showPromptLines(program, 7, {"Zurück:", "RechteMaustaste"});
  } else {
    showPromptLines(program, 8, {"Esc: Undo"});
  }
}

// The message for points that give no cut.
void showNoCut(Program& program, CutResult result) {
  showPromptLines(program, 1, {"Zu diesen 3", "Punkten gibt es", "keinen Schnitt,"});
  if (result == CutResult::onOneLine) {
    showPromptLines(program, 4, {"denn sie liegen", "auf einer Linie."});
  }
  if (result == CutResult::tooClose) {
    showPromptLines(program, 4, {"denn sie liegen", "einander zu nah."});
  }
}

}  // namespace

void deleteCut(Program& program) {
  if (!cutExists(program.slots.section)) return;
  if (askYesNo(program, 6, cp437("Schnitt löschen?")) != Answer::yes) return;
  clearPicture(program);
  releaseSolid(program.slots.section);
  // The backup goes too, or a later restoreSection could bring the deleted cut back.
  releaseSolid(program.slots.sectionBackup);
  drawSolid(program, program.slots.workSolid, pictureView);
}

void pickCutPoints(Program& program, std::vector<Vertex>& pickedPoints) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  const bool oldCut = cutExists(slots.section);
  // Saved before the slot is emptied: if the picking is cancelled, restoreSection below needs this
  // copy.
  if (oldCut) saveSection(program);
  releaseSolid(slots.section);
  // A plane kept without section is no cut: it goes with its backup, so that both slots
  // stay alike whatever the new cut's fate.
  if (!oldCut) releaseSolid(slots.sectionBackup);
  showPickingPrompt(program);
  // Divisions are on only if divisionDigits holds something; after a completed choice they stay on
  // until confirmCut gets a yes.
  program.settings.divisionsActive = !program.settings.divisionDigits.empty();
  const bool picked = pickPoints(program, pickedPoints, 3);
  clearPromptArea(program);
  if (picked) {
    if (oldCut) releaseSolid(slots.sectionBackup);
    return;
  }
  // A cancelled choice may leave one or two points behind; the empty list makes confirmCut return
  // true at once.
  releaseList(pickedPoints);
  clearPicture(program);
  program.settings.divisionsActive = false;
  drawSolid(program, slots.workSolid, pictureView);
  if (oldCut) {
    restoreSection(program);
    drawSolid(program, slots.section, pictureView);
  }
}

bool confirmCut(Program& program, std::vector<Vertex>& pickedPoints) {
  SolidSlots& slots = program.slots;
  if (pickedPoints.empty()) return true;
  const CutResult result = cutThroughPickedPoints(program, pickedPoints);
  if (result != CutResult::built) {
    showNoCut(program, result);
    waitForOk(program, 7);
    clearPicture(program);
    releaseList(pickedPoints);
    drawSolid(program, slots.workSolid, pictureView);
    clearPromptArea(program);
    releaseSolid(slots.section);
    return false;
  }
  // The fill belongs to the question only: clearPicture wipes it, and the picture is drawn anew
  // for either answer.
  fillSection(program, slots.section, program.layout.sectionFillColour, true);
  const Answer answer = askYesNo(program, 4, cp437("Diesen Schnitt?"));
  clearPicture(program);
  if (answer == Answer::yes) program.settings.divisionsActive = false;
  drawSolid(program, slots.workSolid, pictureView);
  if (answer == Answer::yes) {
    drawSolid(program, slots.section, pictureView);
    copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
    return true;
  }
  releaseSolid(slots.section);
  return false;
}

void saveSection(Program& program) {
  SolidSlots& slots = program.slots;
  copyCoordinates(slots.sectionBackup, slots.section);
  // front() needs a face in both solids; without one there is no ring to copy.
  if (slots.section.faces.empty() || slots.sectionBackup.faces.empty()) return;
  std::vector<EdgeRef>& ring = slots.sectionBackup.faces.front().ring;
  releaseList(ring);
  copyRing(ring, slots.section.faces.front().ring);
}

void restoreSection(Program& program) {
  SolidSlots& slots = program.slots;
  copySolid(slots.section, slots.sectionBackup, Copy::withoutEdges);
  if (slots.section.faces.empty()) return;
  copyRing(slots.section.faces.front().ring, slots.sectionBackup.faces.front().ring);
  // The sides must be built from the ring before they can be classified against the work solid in
  // the present view.
  buildSectionSides(slots.section);
  classifySectionSides(slots.section, slots.workSolid, program.view, program.pick.snapTolerance);
}

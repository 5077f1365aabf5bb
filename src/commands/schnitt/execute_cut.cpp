#include "commands/schnitt/execute_cut.h"

#include <optional>
#include <string>

#include "commands/common/scene_redraw.h"
#include "commands/schnitt/cut_commands.h"
#include "commands/schnitt/half_choice.h"
#include "dialogs/drive_box.h"
#include "dialogs/failure_report.h"
#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "dialogs/save_name.h"
#include "files/failure_text.h"
#include "geometry/section.h"
#include "geometry/split.h"
#include "model/lists.h"
#include "model/preparation.h"
#include "model/work_file.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

void drawPart(Program& program, Solid& part, int view) {
  gselnormtran(view);
  classifySolidEdges(part, program.view);
  drawEdges(program, part, program.layout.inkColour);
}

// The part behind the cut on the left, the one in front on the right; while PostScript
// writing is on, both go to a new page of the file.
void showParts(Program& program, SplitParts& parts) {
  const bool writing = program.postscript.active && program.postscript.open;
  if (writing) {
    gactivatews(psWs);
    gclearws(psWs, GCONDITIONALLY);
  }
  drawPart(program, parts.behind, leftView);
  drawPart(program, parts.front, rightView);
  if (writing) gdeactivatews(psWs);
}

// Where Ausführen says that something failed: "mißlungen..." on line 5, the reason above
// it, until the user confirms on line 7.
constexpr FailureLines failureLines{.line = 5, .okLine = 7, .firstFree = 1};

// The failure and its reason; then the prompt area is empty.
void reportFailedStep(Program& program, std::string_view reason) {
  reportFailureWhy(program, reason, failureLines);
  clearPromptArea(program);
}

// The rest under a name the user gives, on the current drive, as it was cut (not
// centred). Esc at the name leaves it unsaved; a failed write is said, and why, a saved
// rest is confirmed when the menu comes back.
void saveRest(Program& program, const Solid& rest) {
  showPromptLine(program, 6, "Return: Ok");
  showPromptLine(program, 7, "Esc: verwerfen");
  const std::string fileName = askSaveName(program);
  clearPromptArea(program);
  if (fileName.empty()) return;
  int error = 0;
  if (!writeWorkFile(currentDriveDirectory(program) / fileName, rest, Solid{}, false, &error)) {
    reportFailureOf(program, fileName, writeFailureText(error), failureLines);
    clearPromptArea(program);
  } else {
    postNotice(program, "gespeichert als", fileName);
  }
}

// "Rest speichern?": on "Ja" or "Nein" the chosen part replaces the work solid, which
// becomes the Undo state; true then. False on Undo.
bool keepPart(Program& program, SplitParts& parts, int chosenView) {
  const Answer answer = askYesNo(program, 6, "Rest speichern?", UndoButton::shown);
  if (answer == Answer::undo) return false;
  Solid& kept = chosenView == leftView ? parts.behind : parts.front;
  if (answer == Answer::yes) saveRest(program, chosenView == leftView ? parts.front : parts.behind);
  SolidSlots& slots = program.slots;
  copySolid(slots.undoSolid, slots.workSolid, Copy::whole);
  releaseSolid(slots.sectionBackup);
  copySolid(slots.workSolid, kept, Copy::whole);
  centreSolid(slots.workSolid);
  return true;
}

// The cut with its ring, so that it can be rebuilt when no part is kept.
void backUpSection(Program& program) {
  SolidSlots& slots = program.slots;
  copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
  copyRing(slots.sectionBackup.faces.front().ring, slots.section.faces.front().ring);
}

}  // namespace

bool splitAtCut(Program& program) {
  SolidSlots& slots = program.slots;
  SplitParts parts = splitSolid(slots.workSolid, slots.section, program.pick.snapTolerance);
  if (parts.result == SplitResult::inFace) {
    // The plane lies in a face: the part on its other side would be no solid.
    reportFailedStep(program, "ein Teil ohne Volumen");
    releaseSolid(slots.section);
    releaseSolid(slots.sectionBackup);
    return false;
  }
  backUpSection(program);
  clearPicture(program);
  showParts(program, parts);
  std::optional<int> choice;
  if (parts.result == SplitResult::done) {
    choice = chooseHalf(program);
  } else {
    reportFailedStep(program, "ein Teil nicht geschlossen");
  }
  releaseSolid(slots.section);
  clearPromptArea(program);
  const bool kept = choice && keepPart(program, parts, *choice);
  if (!kept) restoreSection(program);
  clearPicture(program);
  clearPromptArea(program);
  return kept;
}

void executeCut(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty() || !cutExists(slots.section)) return;
  const bool kept = splitAtCut(program);
  projectScene(program);
  drawScene(program);
  if (kept) copySolid(slots.solidBackup, slots.workSolid, Copy::whole);
}

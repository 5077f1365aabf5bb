#include "commands/schnitt/execute_cut.h"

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
#include "program/side_views.h"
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
  const int ps = program.shell.psWorkstation;
  const bool writing = program.shell.psActive != 0 && ps != 0;
  if (writing) {
    gactivatews(ps);
    gclearws(ps, GCONDITIONALLY);
  }
  drawPart(program, parts.behind, leftView);
  drawPart(program, parts.front, rightView);
  if (writing) gdeactivatews(ps);
}

// Where Ausführen says that something failed.
constexpr FailureLines failureLines{.line = 5, .okLine = 7, .firstFree = 1};

// The rest under a name the user gives, on the current drive, as it was cut (not
// centred). Esc at the name leaves it unsaved; a failed write is said, and why, a saved
// rest is confirmed when the menu comes back.
void saveRest(Program& program, const Solid& rest) {
  showPromptLine(program, 6, 1, "Return: Ok");
  showPromptLine(program, 7, 1, "Esc: verwerfen");
  const std::string fileName = askSaveName(program);
  clearPromptArea(program, 0);
  if (fileName.empty()) return;
  int error = 0;
  if (writeWorkFile(currentDriveDirectory(program) / fileName, rest, Solid{}, 0, &error) != 0) {
    reportFailureOf(program, fileName, writeFailureText(error), failureLines);
    clearPromptArea(program, 0);
  } else {
    postNotice(program, "gespeichert als", fileName);
  }
}

// "Rest speichern?": on "Ja" or "Nein" the chosen part replaces the work solid, which
// becomes the Undo state; true then. False on Undo.
bool keepPart(Program& program, SplitParts& parts, int choice) {
  const int answer = askYesNo(program, 6, "Rest speichern?", 1);
  if (answer == 0) return false;
  Solid& kept = choice == leftView ? parts.behind : parts.front;
  if (answer == 2) saveRest(program, choice == leftView ? parts.front : parts.behind);
  SolidSlots& slots = program.slots;
  copySolid(slots.undoSolid, slots.workSolid, 1);
  releaseSolid(slots.sectionBackup);
  copySolid(slots.workSolid, kept, 1);
  centreSolid(slots.workSolid);
  return true;
}

// The cut with its ring, so that it can be rebuilt when no part is kept.
void backUpSection(Program& program) {
  SolidSlots& slots = program.slots;
  copySolid(slots.sectionBackup, slots.section, 0);
  copyRing(slots.sectionBackup.faces.front().ring, slots.section.faces.front().ring);
}

}  // namespace

int splitAtCut(Program& program) {
  SolidSlots& slots = program.slots;
  SplitParts parts = splitSolid(slots.workSolid, slots.section, program.shell.snapTolerance);
  if (parts.result == split::inFace) {
    // The plane lies in a face: the part on its other side would be no solid.
    reportFailureWhy(program, "ein Teil ohne Volumen", failureLines);
    clearPromptArea(program, 0);
    releaseSolid(slots.section);
    releaseSolid(slots.sectionBackup);
    return 1;
  }
  backUpSection(program);
  showParts(program, parts);
  int choice = 0;
  if (parts.result == split::done) {
    choice = chooseHalf(program);
  } else {
    reportFailureWhy(program, "ein Teil nicht geschlossen", failureLines);
    clearPromptArea(program, 0);
  }
  releaseSolid(slots.section);
  clearPromptArea(program, 0);
  if (choice != 0 && !keepPart(program, parts, choice)) choice = 0;
  if (choice == 0) restoreSection(program);
  clearPicture(program);
  clearPromptArea(program, 0);
  return choice;
}

void executeCut(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty() || !cutExists(slots.section)) return;
  clearPicture(program);
  const int choice = splitAtCut(program);
  projectScene(program);
  drawScene(program);
  if (choice == leftView || choice == rightView) copySolid(slots.solidBackup, slots.workSolid, 1);
}

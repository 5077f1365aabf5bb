/*
 * Leads the user through drive, file name and cut, then writes the work file and reports the
 * outcome. A drive chosen on the way becomes the current one, and the file goes into that drive's
 * directory. Success also updates the kept state against which unsaved work is judged.
 */
#include "commands/koerper/save_command.h"
#include "commands/koerper/unsaved_work.h"
#include "geometry/section.h"

#include <filesystem>
#include <optional>

#include "dialogs/drive_box.h"
#include "dialogs/failure_report.h"
#include "dialogs/keys.h"
#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "dialogs/save_name.h"
#include "files/failure_text.h"
#include "model/work_file.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// The drive letters until Return; each letter makes its drive current.
void chooseSaveDrive(Program& program) {
  showDriveLetters(program);
  showPromptLine(program, 2, "Welches");
  showPromptLine(program, 3, "  Laufwerk?");
  showPromptLine(program, 6, "Return: Ok");
  // Only the first read flushes, so a Return typed ahead does not end the choice at once. Keys
  // that are no drive letter are ignored.
  for (int key = flushAndReadKey(program); key != key::enter; key = readKey(program)) {
    if (const std::optional<int> drive = driveOfLetter(key)) selectDrive(program, *drive, false);
  }
  erasePromptLine(program, 2, "Welches");
  erasePromptLine(program, 3, "  Laufwerk?");
  erasePromptLine(program, 6, "Return: Ok");
  clearDriveBox(program);
}

// Undo, Nein to keep the drive, Ja to choose another.
Answer askDriveChange(Program& program) {
  // Drives count from 1: drive 3 gives 'A' + 3 - 1, the letter C.
  const std::string letter(1, static_cast<char>('A' + program.fileDialog.drives.current - 1));
  showPromptLine(program, 1, "            " + letter);
  showPromptLine(program, 1, "Laufwerk:");
  const Answer answer = askYesNo(program, 5, "Laufw.wechsel?", UndoButton::shown);
  clearPromptArea(program);
  return answer;
}

}  // namespace

void saveCommand(Program& program) {
  saveWork(program);
}

// Each way out before the write returns false, as does a failed write. mayEndWithWork passes this
// result on, so giving up the save also keeps the program running.
bool saveWork(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return false;
  const Answer answer = askDriveChange(program);
  if (answer == Answer::undo) return false;
  if (answer == Answer::yes) chooseSaveDrive(program);
  showPromptLine(program, 6, "Return: Ok");
  showPromptLine(program, 7, "Esc: Undo");
  const std::string fileName = askSaveName(program);
  if (fileName.empty()) {
    clearPromptArea(program);
    return false;
  }
  // The question appears only when there is a cut; otherwise withCut is false without asking.
  const bool withCut =
      cutExists(slots.section) && askYesNo(program, 6, " Mit Schnitt?") == Answer::yes;
  int error = 0;
  const bool written = writeWorkFile(currentDriveDirectory(program) / fileName, slots.workSolid,
                                     slots.section, withCut, &error);
  if (written) {
    // Done only after a successful write: after a failure the former kept state stands, and
    // changed work still counts as unsaved.
    keepWork(program);
    postNotice(program, "gespeichert als", fileName);
  } else {
    // A failed write is said so, and why: the work is not on the disk.
    clearPromptArea(program);
    reportFailureOf(program, fileName, writeFailureText(error),
                    {.line = 7, .okLine = 8, .firstFree = 1});
    clearPromptArea(program);
  }
  gselnormtran(pictureView);
  return written;
}

#include "commands/koerper/save_command.h"
#include "geometry/section.h"

#include <filesystem>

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

namespace {

// The drive letters until Return; each letter makes its drive current.
void chooseSaveDrive(Program& program) {
  showDriveLetters(program);
  showPromptLine(program, 2, 1, "Welches");
  showPromptLine(program, 3, 1, "  Laufwerk?");
  showPromptLine(program, 6, 1, "Return: Ok");
  for (int key = flushAndReadKey(program); key != key::enter; key = readKey(program)) {
    if (const int drive = driveOfLetter(key); drive != 0) selectDrive(program, drive, 0);
  }
  showPromptLine(program, 2, 0, "Welches");
  showPromptLine(program, 3, 0, "  Laufwerk?");
  showPromptLine(program, 6, 0, "Return: Ok");
  clearDriveBox(program);
}

// 0 for Undo, 1 to keep the drive, 2 to choose another.
int askDriveChange(Program& program) {
  const std::string letter(1, static_cast<char>('A' + program.shell.currentDrive - 1));
  showPromptLine(program, 1, 1, "            " + letter);
  showPromptLine(program, 1, 1, "Laufwerk:");
  const int answer = askYesNo(program, 5, "Laufw.wechsel?", 1);
  clearPromptArea(program, 0);
  return answer;
}

}  // namespace

void saveCommand(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  const int answer = askDriveChange(program);
  if (answer == 0) return;
  if (answer == 2) chooseSaveDrive(program);
  showPromptLine(program, 6, 1, "Return: Ok");
  showPromptLine(program, 7, 1, "Esc: Undo");
  const std::string fileName = askSaveName(program);
  if (fileName.empty()) {
    clearPromptArea(program, 0);
    return;
  }
  int withCut = 0;
  if (cutExists(slots.section) && askYesNo(program, 6, " Mit Schnitt?", 0) == 2) withCut = 1;
  int error = 0;
  if (writeWorkFile(currentDriveDirectory(program) / fileName, slots.workSolid, slots.section,
                    withCut, &error) != 0) {
    // A failed write is said so, and why: the work is not on the disk.
    clearPromptArea(program, 0);
    reportFailureOf(program, fileName, writeFailureText(error),
                    {.line = 7, .okLine = 8, .firstFree = 1});
    clearPromptArea(program, 0);
  } else {
    postNotice(program, "gespeichert als", fileName);
  }
  gselnormtran(1);
}

#include "commands/koerper/unsaved_work.h"

#include <string>

#include "commands/koerper/save_command.h"
#include "dialogs/prompt_dialogs.h"
#include "model/work_file.h"
#include "platform/cp437.h"
#include "program/program.h"

namespace {

std::string workText(const Program& program) {
  const SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return {};
  return workFileText(slots.workSolid, slots.section, true);
}

}  // namespace

void keepWork(Program& program) {
  program.fileDialog.keptWork = workText(program);
}

bool workChanged(const Program& program) {
  return workText(program) != program.fileDialog.keptWork;
}

bool mayEndWithWork(Program& program) {
  if (!workChanged(program)) return true;
  const Answer answer = askYesNo(program, 6, cp437("Änderungen speichern?"), UndoButton::shown);
  if (answer == Answer::yes) return saveWork(program);
  return answer == Answer::no;
}

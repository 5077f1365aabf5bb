#include "commands/koerper/unsaved_work.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "commands/koerper/save_command.h"
#include "dialogs/prompt_dialogs.h"
#include "model/work_file.h"
#include "platform/cp437.h"
#include "program/program.h"

namespace {

// What Speichern would write, with the faces in one fixed order: Körpernetz puts its
// middle face first, which leaves the solid as it was.
std::string workText(const Program& program) {
  const SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return {};
  Solid solid = slots.workSolid;
  std::sort(solid.faces.begin(), solid.faces.end(), [](const Face& f, const Face& g) {
    return std::tie(f.a, f.b, f.c, f.d, f.ring) < std::tie(g.a, g.b, g.c, g.d, g.ring);
  });
  return workFileText(solid, slots.section, true);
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

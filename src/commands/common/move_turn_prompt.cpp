#include "commands/common/move_turn_prompt.h"

#include <string>

#include "commands/common/command_keys.h"
#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "program/program.h"

namespace {

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// The arrows of the three turning lines and, with a mouse, their buttons.
void showTurningKeys(Program& program, bool mouse) {
  showArrow(program, arrow::up, 1, 1, blanks(7));
  showArrow(program, arrow::down, 1, 1, blanks(11));
  showArrow(program, arrow::left, 2, 1, blanks(7));
  showArrow(program, arrow::right, 2, 1, blanks(11));
  if (!mouse) {
    showPromptLines(program, 3, {"       End PgDn"});
    return;
  }
  showArrow(program, arrow::down, 3, 1, blanks(7));
  showArrow(program, arrow::up, 3, 1, blanks(11));
  const int keys[3][2] = {{key::up, key::down}, {key::left, key::right}, {key::end, key::pageDown}};
  for (int line = 1; line <= 3; ++line) {
    const int entry = 2 * (line - 1);
    setPromptButtons(program, entry, entry, line, 7, 1, blanks(10), keys[line - 1][0]);
    setPromptButtons(program, entry + 1, entry + 1, line, 11, 1, blanks(14), keys[line - 1][1]);
  }
}

void showMoveKeys(Program& program, bool mouse) {
  if (!mouse) {
    showPromptLines(program, 4, {"Vorw.    Rückw.", "  Fixieren"});
    return;
  }
  showPromptLines(program, 4, {"Vorw.   Rückw.", "    Fix"});
  setPromptButtons(program, 6, 6, 4, 0, 1, " Voor", 'V');
  setPromptButtons(program, 7, 7, 4, 8, 1, "        Achter", 'R');
  setPromptButtons(program, 8, 8, 5, 4, 1, "    Fix", 'F');
}

void showFaceOnKey(Program& program, bool mouse) {
  const bool cut = cutExists(program.slots.section);
  if (!mouse) {
    if (cut) {
      showPromptLines(program, 4, {"R: Schnitt", "     senkrecht."});
    }
    return;
  }
  if (!cut) {
    clearPromptButtons(program, 6, 8);
    return;
  }
  showPromptLines(program, 5, {"Schnitt  senkr."});
  setPromptButtons(program, 6, 7, 5, 0, 0, " Schnitt", 'R');
  setPromptButtons(program, 8, 8, 5, 0, 1, " Schnitt", 'R');
}

void showStepsOkUndo(Program& program, bool mouse) {
  showPromptLine(program, 6, smallStepsText(program));
  if (!mouse) {
    showPromptLines(program, 7, {"Return: Ok", "Esc: Undo"});
    return;
  }
  showPromptLines(program, 8, {"Ok      Undo"});
  setPromptButtons(program, 9, 9, 6, 0, 1, "Schrittchen", 'S');
  setPromptButtons(program, 10, 10, 8, 0, 1, " Ok", key::enter);
  setPromptButtons(program, 11, 11, 8, 7, 1, "       Herstel", key::esc);
}

}  // namespace

void showMoveTurnPrompt(Program& program, MoveTurnMode mode) {
  const bool mouse = program.prompt.mousePresent;
  showTurningKeys(program, mouse);
  showPromptLines(program, 1, {"Waagr:", "Senkr:", "Tiefe:"});
  if (mode == MoveTurnMode::moveCut) {
    showMoveKeys(program, mouse);
  } else {
    showFaceOnKey(program, mouse);
  }
  showStepsOkUndo(program, mouse);
  gselnormtran(1);
}

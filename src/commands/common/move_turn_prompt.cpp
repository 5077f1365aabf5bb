/*
 * Lays out the keys of two commands on the same eight prompt lines and the same twelve button
 * entries. Entries 0 to 5 turn, 6 to 8 depend on the command, and 9 to 11 hold small steps, Ok and
 * Undo. With a mouse each group is written or emptied, so nothing of the previous layout can still
 * be clicked. Without one, the lines name keys instead and the table is left alone.
 */
#include "commands/common/move_turn_prompt.h"

#include <string>

#include "commands/common/command_keys.h"
#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "program/program.h"
#include "program/transformations.h"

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
  // Row and column match the arrows above: the third line shows down and up, but its buttons give
  // End and PgDn.
  const int keys[3][2] = {{key::up, key::down}, {key::left, key::right}, {key::end, key::pageDown}};
  for (int line = 1; line <= 3; ++line) {
    const int entry = 2 * (line - 1);
    setPromptButtons(program, {.first = entry, .last = entry, .line = line, .column = 7},
                     blanks(10), keys[line - 1][0]);
    setPromptButtons(program, {.first = entry + 1, .last = entry + 1, .line = line, .column = 11},
                     blanks(14), keys[line - 1][1]);
  }
}

void showMoveKeys(Program& program, bool mouse) {
  if (!mouse) {
    showPromptLines(program, 4, {"Vorw.    Rückw.", "  Fixieren"});
    return;
  }
  showPromptLines(program, 4, {"Vorw.   Rückw.", "    Fix"});
  setPromptButtons(program, {.first = 6, .last = 6, .line = 4}, " Voor", 'V');
  setPromptButtons(program, {.first = 7, .last = 7, .line = 4, .column = 8}, "        Achter", 'R');
  setPromptButtons(program, {.first = 8, .last = 8, .line = 5, .column = 4}, "    Fix", 'F');
}

void showFaceOnKey(Program& program, bool mouse) {
  // The face-on turn needs a cutting plane, so its key is offered only when a cut exists.
  const bool cut = cutExists(program.slots.section);
  if (!mouse) {
    if (cut) {
      showPromptLines(program, 4, {"R: Schnitt", "     senkrecht."});
    }
    return;
  }
  if (!cut) {
    // Otherwise the Bewegen buttons could remain here and still answer V, R or F.
    clearPromptButtons(program, 6, 8);
    return;
  }
  showPromptLines(program, 5, {"Schnitt  senkr."});
  // R means the face-on turn here but Rückw. in the Bewegen layout, so the caller must read the
  // key by its command. The invisible pair is made first; drawn later, its colour 0 could wipe the
  // visible word.
  setPromptButtons(program, {.first = 6, .last = 7, .line = 5, .visible = false}, " Schnitt", 'R');
  setPromptButtons(program, {.first = 8, .last = 8, .line = 5}, " Schnitt", 'R');
}

void showStepsOkUndo(Program& program, bool mouse) {
  showPromptLine(program, 6, smallStepsText(program));
  if (!mouse) {
    showPromptLines(program, 7, {"Return: Ok", "Esc: Undo"});
    return;
  }
  showPromptLines(program, 8, {"Ok      Undo"});
  setPromptButtons(program, {.first = 9, .last = 9, .line = 6}, "Schrittchen", 'S');
  setPromptButtons(program, {.first = 10, .last = 10, .line = 8}, " Ok", key::enter);
  setPromptButtons(program, {.first = 11, .last = 11, .line = 8, .column = 7}, "       Herstel",
                   key::esc);
}

}  // namespace

void showMoveTurnPrompt(Program& program, MoveTurnCommand command) {
  const bool mouse = program.prompt.mousePresent;
  showTurningKeys(program, mouse);
  // Each label has six characters and fits in the seven blanks before the first arrow.
  showPromptLines(program, 1, {"Waagr:", "Senkr:", "Tiefe:"});
  if (command == MoveTurnCommand::move) {
    showMoveKeys(program, mouse);
  } else {
    showFaceOnKey(program, mouse);
  }
  showStepsOkUndo(program, mouse);
  gselnormtran(pictureView);
}

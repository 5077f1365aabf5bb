// The prompt layout shared by Schnitt > Bewegen and Ansicht > Drehen: the turning keys,
// the keys of the mode, small steps, Ok and Undo.
#pragma once

struct Program;

// The command whose layout it is: Bewegen (with Vorw., Rückw., Fixieren) or Drehen (with
// the face-on turn, when a cut exists).
enum class MoveTurnCommand { move, turn };

// Writes the layout of the command and, with a mouse, fills all 12 entries of the button
// table. Leaves transformation 1 selected.
void showMoveTurnPrompt(Program& program, MoveTurnCommand command);

// The prompt layout shared by Schnitt > Bewegen and Ansicht > Drehen: the turning keys,
// the keys of the mode, small steps, Ok and Undo.
#pragma once

struct Program;

// The command the layout is for: Schnitt > Bewegen or Ansicht > Drehen.
enum class MoveTurnMode { moveCut, turnView };

// Writes the layout of Bewegen (Vorw., Rückw., Fixieren) or of Drehen (the face-on turn,
// when a cut exists) and, with a mouse, fills all 12 entries of the button table. Leaves
// transformation 1 selected.
void showMoveTurnPrompt(Program& program, MoveTurnMode mode);

// The prompt layout shared by Schnitt > Bewegen and Ansicht > Drehen: the turning keys,
// the keys of the mode, small steps, Ok and Undo.
#pragma once

struct Program;

// Writes the layout of Bewegen (moveMode 1: Vorw., Rückw., Fixieren) or of Drehen
// (moveMode 0: the face-on turn, when a cut exists) and, with a mouse, fills
// all 12 entries of the button table. Leaves transformation 1 selected.
void showMoveTurnPrompt(Program& program, int moveMode);

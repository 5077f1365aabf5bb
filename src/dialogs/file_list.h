// The list of figure files in the load dialog: six prompt lines of names from the current
// drive, chosen by keys (a cursor) or by the mouse (line rectangles and a scroll bar).
#pragma once

#include <optional>

struct Program;

inline constexpr int visibleLines = 6;

// Fills fileList from the current drive's directory: the .p files (shown without their
// extension), then the .fig files (shown with it), each group sorted by name; the
// extensions are matched without regard to case. Empty when the drive does not answer.
void readFileList(Program& program);

// Writes the names from firstVisible on prompt lines 1 to 6 (12 blanks past the end).
void showFileList(Program& program);

// The largest useful firstVisible (0 or less for short lists).
int lastFirstVisible(const Program& program);

// The list frame, the arrows and the buttons beside lines 1 and 6 of the keyboard form.
void drawKeyboardDecorations(Program& program);

// Lets the user choose a name: the chosen prompt line (1 to 6), or none for cancel.
std::optional<int> chooseFile(Program& program);

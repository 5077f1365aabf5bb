// The PostScript mark: a small rectangle in the picture's top right corner, on the screen
// only, while drawings go to the PostScript file.
#pragma once

#include "program/program.h"

// Whether drawings now also go to the PostScript file.
bool writingPostScript(const Program& program);

// Draws the mark (shown) or erases it; never on the PostScript file, which is only active
// during a drawing. Leaves transformation 1 selected.
void showWritingMark(const Program& program, bool shown);

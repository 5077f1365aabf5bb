// Markers at the division points of the edges of a drawn solid.
#pragma once

#include "model/solid.h"
#include "program/program.h"

// Markers at the division points of the chosen division digits on every drawn edge
// (only the newest digit with newestOnly), in the current transformation; colour 0
// erases. Digit k divides an edge into k + 1 equal parts. Edges not marked are skipped
// when drawing every digit; the others become marked.
void drawDivisionMarks(const Program& program, Solid& solid, int colour, bool newestOnly);

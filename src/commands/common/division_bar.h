// The division bar shown while three points are picked for a cut: the digits 0 to 9 at
// the bottom of the picture, each a button that switches division points on the edges.
#pragma once

#include <array>

#include "dialogs/prompt.h"
#include "gks/gks.h"

struct Program;

// The digit boxes, button k for digit k, in picture coordinates.
struct DivisionBar {
  std::array<PromptButton, 10> digits{};
};

// Writes the bar, marks the active digits (or 0 when none is) and draws the division
// points of the active digits. Leaves transformation 1 selected.
DivisionBar showDivisionBar(Program& program);

// A position not on the solid: a click on digit 0 switches the division points off, on
// digit k adds k to the division digits and draws its points. Other positions do nothing.
void chooseDivisionDigit(Program& program, const DivisionBar& bar, const Gpoint& position);

// An answer button of the prompt area: plain data shared by the prompt operations and
// the key table of the interactive commands.
#pragma once

#include <array>

#include "gks/gks.h"

// A rectangle of the prompt area that stands for an answer (corners lower left, lower
// right, upper right, upper left).
struct PromptButton {
  double value = 0;
  std::array<Gpoint, 4> corners;
};

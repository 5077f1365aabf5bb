// Choosing the display: a script run headless when VISTRANO_SCRIPT names one (an empty
// value names none), else a window.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

struct DisplayChoice {
  std::unique_ptr<Display> display;  // none when the run cannot show anything
  std::string error;                 // then one line for standard error
};

DisplayChoice openDisplay();

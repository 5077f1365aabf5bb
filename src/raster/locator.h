// The screen's locator routine: moves a cursor by mouse or keyboard inside the echo
// area, shows it with an echo drawn by inverting pixels, and returns the chosen point.
#pragma once

#include <optional>

#include "gks/gks.h"
#include "gks/workstation.h"
#include "platform/platform.h"

// The chosen point in NDC, or nullopt when the user cancelled or the prompt/echo type
// is not 1 to 5.
std::optional<Gpoint> requestLocator(Platform& platform, LocatorState& state,
                                     const LocatorRequest& request);

// The locator state of the screen.
LocatorState& screenLocatorState(Platform& platform);

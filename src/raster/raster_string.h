// The string input device of the raster screen (prompt/echo type 1).
#pragma once

#include <optional>
#include <string>

#include "gks/workstation.h"
#include "platform/platform.h"
#include "raster/raster_text.h"

// Shows the text in the cells of the echo box with a block cursor after it and edits it
// by keys: printable keys append up to the buffer size, Backspace takes the last one
// away, Return gives the text, Esc cancels (nullopt). The echo box is blank afterwards.
std::optional<std::string> editString(Platform& platform, const CellGrid& grid,
                                      const PixelRect& echoBox, const StringRequest& request);

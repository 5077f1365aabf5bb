// The workstation types of the program, as the kernel is given them when it is opened:
// the screen types of the raster driver, the PostScript file, and the PDF and SVG pages
// (through cairo; in the browser build the SVG page alone, by the program's own writer).
#pragma once

#include <cstdio>
#include <functional>

#include "gks/gks.h"
#include "platform/platform.h"

// Opens the kernel with the program's workstation types. The screens show on the platform
// and take their input from it, their texts go to its trace; scherm.afm is read afresh
// for each opening, from the platform's screenSizeFolder. The first failed write of a
// PostScript file is told to onPostScriptFailure, with its error number (errno); a page
// that could not be written to onPageFailure.
void gopengks(std::FILE* errorFile, Platform& platform,
              std::function<void(int error)> onPostScriptFailure = {},
              std::function<void()> onPageFailure = {});

// The workstation types of the program: the screen types of the raster driver and the
// PostScript file, as the kernel is given them when it is opened.
#pragma once

#include <cstdio>

#include "gks/gks.h"
#include "gks/workstation.h"
#include "platform/platform.h"

// The screens show on the platform and take their input from it; their texts go to its
// trace. Each call keeps scherm.afm as its own screen descriptions read it.
WorkstationTypes programWorkstationTypes(Platform& platform);

// Opens the kernel with the program's workstation types.
void gopengks(std::FILE* errorFile, Platform& platform);

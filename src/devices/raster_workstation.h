// The raster screen workstation: draws into the platform's framebuffer and takes the
// screen's locator and string input.
#pragma once

#include <memory>

#include "devices/platform.h"
#include "devices/screen_types.h"
#include "devices/workstation.h"

// NDC to pixels (y upwards): the workstation window onto the workstation viewport keeping
// proportions, then device metres onto the raster, the display surface's far edges on the
// last column and row.
ScreenMapping rasterMapping(const Glimit& wsWindow, const Glimit& wsViewport,
                            const Gdspsize& display);

// Sets up the platform's screen in the type's raster and returns its workstation.
std::unique_ptr<Workstation> openRasterWorkstation(Platform& platform, const ScreenType& type);

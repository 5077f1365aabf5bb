// The raster screen workstation: draws into the platform's framebuffer and takes the
// screen's locator and string input.
#pragma once

#include <memory>

#include "gks/workstation.h"
#include "platform/platform.h"
#include "raster/raster_draw.h"
#include "raster/screen_types.h"

// Pixels per metre of the display surface: its far edges fall on the last stroke of the
// raster, a line `pixelScale` pixels wide (the last column and row on the 640-column
// screens), so that a screen of scale 2 shows each pixel of one of half its raster as
// two by two.
RasterPoint pixelsPerMetre(const Gdspsize& display, int pixelScale);

// NDC to pixels (y upwards): the workstation window onto the workstation viewport keeping
// proportions, then device metres onto the raster as above.
ScreenMapping rasterMapping(const Glimit& wsWindow, const Glimit& wsViewport,
                            const Gdspsize& display, int pixelScale);

// Sets up the platform's screen in the type's raster and returns its workstation on the
// display surface the type reports.
std::unique_ptr<Workstation> openRasterWorkstation(Platform& platform, const ScreenType& type,
                                                   const Gdspsize& display);

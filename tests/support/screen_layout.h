// The default screen (VGA) as the program lays it out, for the tests that click on its
// picture or look at its snapshots: its shapes come from the program's screen types and
// layout (layoutOf gives the transformations), the pixel rectangles are the parts of a
// snapshot the tests compare.
#pragma once

#include <vector>

#include "platform/framebuffer.h"
#include "shell/layout.h"
#include "snapshot.h"

// The VGA display's height over its width.
double vgaAspect();

// The picture's height over its width in the units of its transformation (1) on a screen
// of that aspect: what the program projects the y coordinate with.
double pictureShapeOn(double screenAspect);

// The picture inside its frame, rows from the top: from column 131 and row 39 to four
// pixels before the right and bottom edges.
std::vector<Rgb> insideFrame(const Snapshot& snapshot);

// The picture away from the menu column, the menu bar and the frame: from column 130 and
// row 40 to four pixels before the right and bottom edges.
std::vector<Rgb> pictureArea(const Snapshot& snapshot);

// Drawing and erasing a solid or the section (isSection) from the picture positions and
// edge kinds its classification left in it (nothing here projects). Erasing draws the
// same again in colour 0.
#pragma once

#include "model/solid.h"
#include "program/program.h"

// Draws the solid in transformation view (1, 18 or 19): a section hatched when Schraffur
// is on (not in the right-hand view 19), otherwise by its sides; corner letters when
// Namen is on. While PostScript writing is on, the drawing also goes to the PostScript
// workstation, a solid (not a section, not the right-hand view) starting a new page; the
// PostScript mark is drawn again afterwards (writing_mark.h).
void drawSolid(Program& program, Solid& solid, int view);

// Erases what drawSolid drew in the same view.
void eraseSolid(Program& program, Solid& solid, int view);

// Draws every edge with the polyline bundle of its kind (notDrawn is not), in the colour
// (net, stereo and erasing rules below), in the current transformation.
void drawEdges(const Program& program, const Solid& solid, int colour);

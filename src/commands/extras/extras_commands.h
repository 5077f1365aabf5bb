// The switches of the Extras menu: each flips a drawing or picking setting, moves the
// mark of its entry and, where it matters, redraws and says what the setting now is.
#pragma once

#include "model/solid.h"

struct Program;

// Schraffur: the section hatched or drawn by its sides; refused while the solid is massive.
void toggleHatching(Program& program);
// Kanten: picked points on edges and corners only, or anywhere on the faces.
void togglePointsOnEdges(Program& program);
// Senkrecht: the default cut of Bewegen upright or nearly horizontal.
void toggleCutOrientation(Program& program);
// Massiv: hidden edges not drawn (massive) or dashed; a massive solid is never hatched.
void setSolidMode(Program& program, bool massive);
// Namen: letters at the corners of solid and section.
void toggleNames(Program& program);

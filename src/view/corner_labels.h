// Letters at the corners of a drawn solid.
#pragma once

#include "model/solid.h"
#include "program/program.h"

// Writes (draw) or wipes the corner letters in the current transformation: letter codes
// count on from firstLetter in vertex order, past "Z" too; a corner that no drawn edge
// (kind other than 6) reaches is skipped but uses up its letter; corners past code 255 get
// none. Each letter extends
// away from the picture origin. With centre, the picture positions are first moved so
// that their mean is the origin (for good). In stereo both images are labelled.
void labelCorners(const Program& program, Solid& solid, int firstLetter, bool centre, bool draw);

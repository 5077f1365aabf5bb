// Letters at the corners of a drawn solid.
#pragma once

#include "geometry/net_faces.h"
#include "model/solid.h"
#include "program/program.h"

// Writes (draw) or wipes the corner letters in the current transformation: letter codes
// count on from firstLetter in vertex order, past "Z" too; a corner that no drawn edge
// (kind other than 6) reaches is skipped but uses up its letter; corners past code 255 get
// none. Each letter extends
// away from the picture origin. With centre, the picture positions are first moved so
// that their mean is the origin (for good). In stereo both images are labelled.
void labelCorners(const Program& program, Solid& solid, int firstLetter, bool centre, bool draw);

// Writes (draw) or wipes the letters of a net in the current transformation: the vertex
// with label n gets the character of code 64 + n ("A" for 1); vertices labelled below 1,
// or past code 255, get none. Each letter extends away from the picture origin.
void labelNet(const Program& program, const Solid& net, const NetCorners& corners, bool draw);

// Letters at the corners of a drawn solid and of a net. Every letter goes through the
// program's letter layer (view/letter_layer.h): a letter that would overlap one on the
// screen is left out, the cut's letters going first, and wiping takes away exactly the
// letters written.
#pragma once

#include <vector>

#include "geometry/net_faces.h"
#include "model/solid.h"
#include "program/program.h"

// The letters of the solid's corners in the current transformation, named in vertex order
// from corner number firstLabel on (1 is "A"); a corner that no drawn edge (kind other
// than notDrawn) reaches gets none but uses up its name. A section's letters are the cut's. Each
// letter extends away from the picture origin; in stereo it stands in both images.
LetterSet cornerLetters(const Program& program, const Solid& solid, int firstLabel);

// Puts the letters among those on the screen and wipes the letters they displace;
// returns those that show, for writeLetters once the drawing under them is done.
std::vector<ScreenLetter> makeRoomForLetters(Program& program, LetterSet letters);
void writeLetters(const Program& program, const std::vector<ScreenLetter>& letters);

// Writes (draw) or wipes the corner letters of the solid in the current transformation,
// named as cornerLetters says. With centre, the picture positions are first moved so that
// their mean is the origin (for good).
void labelCorners(Program& program, Solid& solid, int firstLabel, bool centre, bool draw);

// Writes (draw) or wipes the letters of a net in the current transformation: the vertex
// with label n gets the name of corner n; labels below 1 get none, labels from
// firstCutLabel on are corners of the cut's trace.
void labelNet(Program& program, const Solid& net, const NetCorners& corners, int firstCutLabel,
              bool draw);

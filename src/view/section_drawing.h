// Drawing a section polygon as an area and highlighting a face of the work solid.
// Every corner is drawn, however many the polygon has.
#pragma once

#include "model/solid.h"
#include "program/program.h"

// Outlines the section's corner polygon in the current transformation in the colour and,
// when hatched, fills it hatched. In stereo both images are outlined, in the frame and
// accent colours (colour 0 erases both), and never hatched.
void fillSection(const Program& program, const Solid& section, int colour, bool hatched);

// Outlines the face (picture positions of the solid's corners, walked along its ring) in
// transformation 1 with polyline bundle 2 and fills it hatched, all in the colour; colour
// 0 erases.
void drawFaceHighlighted(const Solid& solid, const Face& face, int colour);

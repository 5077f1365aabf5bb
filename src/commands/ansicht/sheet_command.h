// The Bastelbogen from the net view: the net as shown, at the edge length the user gives,
// written as a PDF and an SVG page on the paper of the locale.
#pragma once

#include "geometry/net_faces.h"

struct Program;

// The sheet of the net slot with its corners; letters as Namen was on for the view.
void sheetCommand(Program& program, const NetCorners& corners, bool letters);

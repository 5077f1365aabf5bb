// How the vector workstation draws what the screen draws in pixels: the screen's steps
// (one pixel along a line, of a dash pattern, of hatching) become one fixed length on
// paper, and lines are thin.
#pragma once

#include <vector>

#include "gks/gks.h"

// One step of the screen on paper, in points: a quarter of a millimetre.
inline constexpr double stepPoints = 72 / 25.4 / 4;

// The width in points of a line of the width factor (at least 1).
double lineWidthPoints(double widthFactor);

// The on and off lengths (points) of a line type's dashes, as the screen's patterns;
// empty for a solid line.
std::vector<double> dashLengths(int lineType);

// Half the size (points) of a marker of the size factor, as the screen's.
double markerRadiusPoints(double size);

// The hatch lines of a style index: the screen's four directions (horizontal, vertical,
// the two diagonals) as a direction along the lines, with y upwards, and their distance.
struct HatchLines {
  double dx = 1;
  double dy = 0;
  double spacing = 4 * stepPoints;
};
HatchLines hatchLines(int styleIndex);

// A line on the page, in points with y downwards.
struct PageSegment {
  Gpoint from;
  Gpoint to;
};

// The hatch lines of a style index across the box (points, y downwards), each reaching
// past the box on both sides; fixed to the page, as the screen's hatching is fixed to the
// screen. Clipping them to the area is the caller's.
std::vector<PageSegment> hatchSegments(int styleIndex, Gpoint low, Gpoint high);

// The straight strokes of a marker of the type and size at the point (points, y
// downwards): the plus, the star's plus and diagonals, the cross of any other type; none
// for the dot (1) and the circle (4), which the writers draw as such.
std::vector<PageSegment> markerStrokes(int type, double size, Gpoint at);

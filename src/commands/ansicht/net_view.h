// The finished net in the picture area: enlarged, shrunk, turned in the screen plane and
// printed until the user leaves it.
#pragma once

#include "geometry/net_faces.h"

struct Program;

// The net's picture positions are kept within -netReach..netReach when enlarging, and
// its width or height at least netLeast when shrinking (picture units).
inline constexpr double netReach = 10.0;
inline constexpr double netLeast = 0.02;

// Größer and Kleiner, the turns left and right, small steps, Drucken and Ok.
void showNetPrompt(Program& program);

// One zoom step of the net by factor, erased and drawn again in the picture area; false
// when refused (a corner would leave the reach, or the net would become too small).
bool zoomNet(Program& program, double factor);

// Fits the net slot into the picture area (as unfoldNet into its view) and shows it there,
// with labels when Namen is on, and reads keys until Return or Esc: Up and Down zoom by
// 5 %, End and PgDn turn by the turning step, S switches small steps, D asks what to print:
// the screen as it is shown, letters included, or the net as a Bastelbogen.
void netView(Program& program, const NetCorners& corners);

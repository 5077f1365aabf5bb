// Turning a section face-on to the viewer, turning a drawing in the screen plane, and
// the frames of the two side-by-side views.
#pragma once

#include <cstdint>

#include "commands/common/turning.h"
#include "model/solid.h"

struct Program;

// The angle of the turn about y that brings the plane's a to 0, and of the turn about x
// that then brings its b to 0 (with s = -sin, as turnAboutX takes it).
double angleAboutY(const Face& plane);
double angleAboutX(const Face& plane);

// Turns the section (and the work solid with withSolid) about the y and then the x axis
// until the cutting plane is parallel to the screen; with redraw animated, in steps of at
// most 0.2 radians drawn in the scope's view, each followed by the short pause.
// Returns the number of steps of the last phase, 1 when the cut faced the viewer already.
// The pause may be given shorter (pauseMs).
int turnCutFaceOn(Program& program, const TurnScope& scope);
int turnCutFaceOn(Program& program, const TurnScope& scope, std::uint32_t pauseMs);

// The view of a turn in the screen plane that is not drawn anywhere.
inline constexpr int noView = 0;

// Turns the picture positions of the solid about the view's centre, clockwise for s > 0.
// With a view other than noView the solid is erased and drawn again there; with labels
// (and Namen off) its corner letters too.
void turnInScreenPlane(Program& program, Solid& solid, double s, double c, int view, bool labels);

// Selects the side-by-side view 18 or 19 and draws the outline of its window.
void frameView(Program& program, int transformation);

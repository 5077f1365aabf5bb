// Turning the section, and with it the work solid, about the screen axes, and the step
// of one turn (10 degrees, or 1 with small steps).
#pragma once

#include <optional>
#include <string>

struct Program;

// Each sets the turn's matrix from the sine s and cosine c of its angle and applies it
// (see applyTurn).
void turnAboutX(Program& program, double s, double c, int withSolid, int view, int redraw);
void turnAboutY(Program& program, double s, double c, int withSolid, int view, int redraw);
void turnAboutZ(Program& program, double s, double c, int withSolid, int view, int redraw);

using ScreenTurn = void (*)(Program&, double, double, int, int, int);

// The turn a cursor key asks for in the turning dialogs: the axis, and the sign of the
// step's sine (up and left turn positively about x and y, PgDn about z, their partners
// negatively); none for any other key.
struct KeyTurn {
  ScreenTurn about = nullptr;
  double sign = 1;
};
std::optional<KeyTurn> turnOfKey(int key);

// Turns the section, and the work solid when withSolid is 1, by the matrix in
// program.turn.rotation. With redraw 1 the turned state is drawn in transformation view:
// in the picture area (view 1) with the solid, the solid is erased and drawn again too;
// otherwise only the section is.
void applyTurn(Program& program, int withSolid, int view, int redraw);

// Switches the turning step between 10 and 1 degrees, shows the switch's mark on prompt
// line 6 and pauses briefly.
void toggleSmallSteps(Program& program);

// The small-steps text of prompt line 6 with its mark (on while steps are small), in the
// mouse or keyboard form of the prompt.
std::string smallStepsText(const Program& program);

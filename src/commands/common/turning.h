// Turning the section, and with it the work solid, about the screen axes, and the step
// of one turn (10 degrees, or 1 with small steps).
#pragma once

#include <optional>
#include <string>

#include "program/transformations.h"

struct Program;

// What a turn takes along and where it shows the result: the section always, the work
// solid too with withSolid; with redraw the turned state is drawn at once in view.
struct TurnScope {
  bool withSolid = false;
  int view = pictureView;
  bool redraw = false;
};

// Each sets the turn's matrix from the sine s and cosine c of its angle and applies it
// (see applyTurn).
void turnAboutX(Program& program, double s, double c, const TurnScope& scope);
void turnAboutY(Program& program, double s, double c, const TurnScope& scope);
void turnAboutZ(Program& program, double s, double c, const TurnScope& scope);

using ScreenTurn = void (*)(Program&, double, double, const TurnScope&);

// The turn a cursor key asks for in the turning dialogs: the axis, and the sign of the
// step's sine (up and left turn positively about x and y, PgDn about z, their partners
// negatively); none for any other key.
struct KeyTurn {
  ScreenTurn about = nullptr;
  double sign = 1;
};
std::optional<KeyTurn> turnOfKey(int key);

// Turns the section, and the work solid with withSolid, by the matrix in
// program.turn.rotation. With redraw the turned state is drawn in the scope's view: in the
// picture area with the solid, the solid is erased and drawn again too; otherwise only the
// section is.
void applyTurn(Program& program, const TurnScope& scope);

// Switches the turning step between 10 and 1 degrees, shows the switch's mark on prompt
// line 6 and pauses briefly.
void toggleSmallSteps(Program& program);

// The small-steps text of prompt line 6 with its mark (on while steps are small), in the
// mouse or keyboard form of the prompt.
std::string smallStepsText(const Program& program);

// Schnitt > Schar: a whole family of cuts drawn at once, one of which the user then picks
// as the new cut.
#pragma once

struct Program;

// Asks for a turned (Drehen) or shifted (Verschieben) family, lets the user choose what
// it starts from, draws its members as outlines and makes the member pointed at the cut.
// Esc at any question brings back the cut and the settings as they were.
void showFamily(Program& program);

// Ansicht > Körpernetz: the solid unfolded into its net around a face the user points at,
// with the trace of the cut on it.
#pragma once

struct Program;

// Asks for the middle face (any point of a face may be chosen), moves it to the front of
// the work solid's faces, shows the solid in the left view and builds the net in the
// right one, then the net view; afterwards the picture as before.
void showNet(Program& program);

// The net of the work solid around its first face: unfolded in transformation view in
// parallel projection, whatever projection is on, with the cut's trace and the letters,
// then shown in the picture area until the user leaves it. The projection, the letters
// switch and the cut are as before afterwards, also when the program is shut down during
// the command.
void buildNet(Program& program, int view);

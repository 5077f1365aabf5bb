// Schnitt > Bewegen: the cut shifted and turned step by step while the section follows.
#pragma once

struct Program;

// Without a cut starts from the default plane. V and R shift the plane towards and away
// from the viewer, the arrows, End and PgDn turn it about the screen axes, S switches
// small steps, F leaves the section of the next step on the screen as a trace. Return
// keeps the moved cut (a plane that misses the solid stays as a plane without section),
// Esc brings back the cut of the start, or none.
void moveCut(Program& program);

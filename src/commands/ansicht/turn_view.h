// Ansicht > Drehen: the whole scene, solid and cut, turned about the screen axes.
#pragma once

struct Program;

// The arrows, End and PgDn turn solid and cut together, S switches small steps, R turns
// the scene in animated steps until the cut faces the viewer. Return keeps the turned
// model; Esc restores solid and cut exactly as they were.
void turnView(Program& program);

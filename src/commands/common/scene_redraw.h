// The redraw steps the commands share: the work solid and its section projected,
// drawn or erased together in the picture area (transformation 1).
#pragma once

struct Program;

// Classifies the work solid's edges and the section's sides (projecting both).
void projectScene(Program& program);
// Draws the work solid, then the section.
void drawScene(Program& program);
// Erases the work solid and the section.
void eraseScene(Program& program);

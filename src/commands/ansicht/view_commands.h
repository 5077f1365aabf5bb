// The Ansicht commands that change the size and the projection of the view, and the
// eye-distance dialog that follows Zentral and Stereo.
#pragma once

struct Program;

// Größe: Up enlarges, Down shrinks the scene step by step; Return keeps the size, Esc
// restores the coordinates of the start of the dialog.
void resizeView(Program& program);
// One scaling step of work solid and section by 1.05 (direction +1) or 0.95 (-1), redrawn;
// false when refused: a vertex would leave -5 <= z <= 5, or the first face would come
// within 0.01 of the centre.
bool scaleScene(Program& program, int direction);
// The two size lines on the line and the one below it, with their buttons or arrows.
void showSizePrompt(Program& program, int line);

// Parallel, Zentral and Stereo: switch the projection, move the marks of the three
// neighbouring entries and redraw the picture.
void setParallel(Program& program);
void setCentral(Program& program);
void setStereo(Program& program);

// Näher ran / Weiter weg in steps of 0.5 between 3.0 and 15.0; Esc restores the distance.
void adjustEyeDistance(Program& program);

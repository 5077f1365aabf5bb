// The menu bar with its five titles and the column of six entry boxes under it: building
// it and choosing an entry by keyboard or mouse.
#pragma once

struct Program;

// Draws the picture frame, sets the screen layout, puts the marks, reads menu.txt and
// draws the bar with the list of the first menu.
void buildMenu(Program& program);

// One choice; returns with currentMenu and currentEntry naming the chosen entry.
void chooseMenuEntry(Program& program);

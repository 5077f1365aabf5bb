// The menu bar with its five titles and the column of six entry boxes under it: building
// it, choosing an entry by keyboard or mouse, and the option marks in the entry texts.
#pragma once

struct Program;

// Draws the picture frame, sets the screen layout, puts the marks, reads menu.txt and
// draws the bar with the list of the first menu.
void buildMenu(Program& program);

// One choice; returns with currentMenu and currentEntry naming the chosen entry.
void chooseMenuEntry(Program& program);

// Writes the on- or off-mark into character 10 of the entry; redraw != 0 also redraws the
// entry when its menu is the one shown.
void setEntryMark(Program& program, int menu, int entry, int on, int redraw);

// Writes a title (entry 0) or an entry text in the box transformation selected now.
void drawMenuText(Program& program, int menu, int entry);

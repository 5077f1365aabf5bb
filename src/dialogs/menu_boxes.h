// The looks of the menu boxes: titles current or not, entries normal or chosen, the
// keyboard cursor, the option marks in the entry texts, and switching the entry column
// from one menu's list to another's.
#pragma once

#include "program/transformations.h"

struct Program;

// Writes the on- or off-mark into character 10 of the entry; the entry shows it when it
// is drawn next.
void setEntryMark(Program& program, int menu, int entry, bool on);
// The same, and the entry's text redrawn at once when its menu is the one shown.
void showEntryMark(Program& program, int menu, int entry, bool on);

// Writes a title (entry 0) or an entry text in the box transformation selected now.
void drawMenuText(Program& program, int menu, int entry);

enum class BoxEdge { left, bottom, right, top };
void drawBoxEdge(int transformation, BoxEdge edge, int colour);
void drawBoxFrame(Program& program, int transformation);

void drawTitle(Program& program, int menu, bool current);
// An entry of the menu shown, in its normal state; while the keyboard cursor shows, the
// current entry also gets it.
void drawEntryNormal(Program& program, int entry);
void drawEntryChosen(Program& program, int entry);
void drawCursor(Program& program, int entry, bool shown);

// The entry list of menu 1 as the menu is built.
void drawFirstList(Program& program);
// Switching lists: the cursor and the bottom edge of the shown list go, then the boxes
// are written over with the list of the new menu (the keyboard cursor, when it shows, on
// entry 1).
void hideMenuList(Program& program);
void showMenuList(Program& program, int menu);

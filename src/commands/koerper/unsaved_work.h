// Unsaved work: whether the work solid or its cut changed since the last Laden or
// Speichern, and the question "Änderungen speichern?" before the program ends.
#pragma once

struct Program;

// The work as it is now counts as kept: Laden read it, or Speichern wrote it.
void keepWork(Program& program);
// Whether the work differs from what was kept: what Speichern would write now is not
// what it would have written then, the order of the faces aside.
bool workChanged(const Program& program);

// When the work changed, asks "Änderungen speichern?": "Ja" runs Speichern, "Nein" lets
// the program end, Undo (Esc) does not. True when the program may end: nothing changed,
// "Nein", or "Ja" and the work was saved.
bool mayEndWithWork(Program& program);

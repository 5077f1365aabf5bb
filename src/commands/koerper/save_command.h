// Körper > Speichern: saves the current work (with its cut when the user wants it) as a
// .p file under a new name, on the current drive or one the user switches to.
#pragma once

struct Program;

void saveCommand(Program& program);
// The same; true when the work was written.
bool saveWork(Program& program);

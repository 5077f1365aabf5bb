// Körper > Speichern: saves the current work (with its cut when the user wants it) as a
// .p file under a new name, on the current drive or one the user switches to.
#pragma once

#include <string>

struct Program;

void saveCommand(Program& program);

// Asks for a name that no file of the current drive has yet; returns it with ".p"
// appended, or an empty text when the user gave up.
std::string askSaveName(Program& program);

// The name dialog of saving: a name that no file of the current drive has yet.
#pragma once

#include <string>

struct Program;

// Asks for a name that no file of the current drive has yet; returns it with ".p"
// appended, or an empty text when the user gave up.
std::string askSaveName(Program& program);

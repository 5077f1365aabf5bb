// Körper > Laden: gives up the current work, lets the user choose a figure file of the
// current drive, reads it and draws it (with its stored cut when the user wants it).
#pragma once

#include <filesystem>

struct Program;

void loadCommand(Program& program);

// Reads the file (a .fig, or a .p with its cut) and makes it the work, drawn in the picture
// area as Laden leaves it when the stored cut is wanted; false, the work as it was, when
// the file cannot be read.
bool loadFile(Program& program, const std::filesystem::path& fileName);

// Körper > Laden: gives up the current work, lets the user choose a figure file of the
// current drive, reads it and draws it (with its stored cut when the user wants it).
#pragma once

#include <filesystem>

struct Program;

void loadCommand(Program& program);

// Reads the file as Laden reads it (.fig: a solid, else saved work) and makes it the work,
// drawn, with the plane of its stored cut in the section slot; the old work is given up
// only for a file that was read. false when it could not be read, after "mißlungen..." and
// the reason why.
bool loadFile(Program& program, const std::filesystem::path& file);

// The stored cut of the work just loaded: computed and drawn when its plane still cuts
// the solid and, with ask, the user wants it (" Mit Schnitt?"); else the section goes.
void takeStoredCut(Program& program, bool ask);

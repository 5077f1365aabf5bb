// Körper > Laden: gives up the current work, lets the user choose a figure file of the
// current drive, reads it and draws it (with its stored cut when the user wants it).
#pragma once

struct Program;

void loadCommand(Program& program);

// Beenden: asks whether to end the program, and about unsaved work.
#pragma once

struct Program;

void quitCommand(Program& program);

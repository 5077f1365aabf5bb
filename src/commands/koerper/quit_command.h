// Beenden: asks whether to end the program.
#pragma once

struct Program;

void quitCommand(Program& program);

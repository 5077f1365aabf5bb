// Drucken: the screen on the printer, after asking when the printer is not ready.
#pragma once

struct Program;

void printScreen(Program& program);

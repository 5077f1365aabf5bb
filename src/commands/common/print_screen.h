// Drucken: the screen on the printer that is ready, or after asking as a file; the
// confirmation of where it went is kept to show (notice.h).
#pragma once

struct Program;

void printScreen(Program& program);

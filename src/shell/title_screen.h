// The title screen shown once at start; it also finds out whether a mouse is present.
#pragma once

struct Program;

void showTitleScreen(Program& program);

// The dispatch of menu choices to their commands.
#pragma once

struct Program;

// Runs the command of (currentMenu, currentEntry); any other combination does nothing.
void dispatchMenuCommand(Program& program);

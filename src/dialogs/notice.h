// Confirmations: what a command did, in a few words on the prompt lines from line 1 on,
// shown while the program waits for its next input and erased by the next key or click,
// which then acts as usual.
#pragma once

#include <string_view>

struct Program;

// Keeps a confirmation to show: head (UTF-8) on its line, the name on a line of its own.
void postNotice(Program& program, std::string_view head, std::string_view name);

// Shows the confirmation kept, in at most lineCount lines (head and name on one line when
// that is one, cut to the narrow face). Leaves transformation 1 selected.
void showNotice(Program& program, int lineCount);

// Erases the confirmation shown and forgets it. Leaves the transformation selected.
void clearNotice(Program& program);

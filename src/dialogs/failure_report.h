// Failures the user must see, with their reason: "mißlungen..." and the reason on the
// prompt until the user confirms, and the same reason as one line on standard error.
#pragma once

#include <filesystem>
#include <string_view>

struct Program;

// Where a failure stands in the prompt area.
struct FailureLines {
  int line;       // "mißlungen..."
  int okLine;     // the Ok button, or "Verlassen:" without a mouse
  int firstFree;  // the first of the free lines above line
};

// The line the reason of count lines begins on: right above the failure line where the
// free lines there hold it, else between the failure line and the Ok, else below the Ok.
int reasonLine(int count, const FailureLines& lines);

// "mißlungen..." and the reason (UTF-8, "\n" where a line must end; in at most three lines
// of the prompt column) until the user confirms. Leaves transformation 1 selected.
void reportFailureWhy(Program& program, std::string_view reason, const FailureLines& lines);

// The same for a file, and "vistrano: NAME: REASON" on standard error, the reason on one
// line, with the file's name only.
void reportFailureOf(Program& program, const std::filesystem::path& file, std::string_view reason,
                     const FailureLines& lines);

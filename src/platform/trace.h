// Opening the trace file named by the environment.
#pragma once

#include <string>

#include "platform/platform.h"

// Opens the file VISTRANO_TRACE names (none when unset or empty). Returns an empty string, or a
// message for standard error when the file cannot be written.
std::string openTrace(Trace& trace);

// The trace line of a screen text: text T X Y C "..." with the text in UTF-8, quotes and
// backslashes escaped.
std::string textTraceLine(int tnr, double x, double y, int colour, std::string_view cp437);

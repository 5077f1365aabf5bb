// The area table without a window: vistrano --areas FILE.p [--samples N] -o OUT.csv writes
// the section's area along the shifted family of FILE's cut (the distance from the cut along
// its normal, the area, the corners) as comma-separated values.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

// Whether the command line (without the program name) asks for the area table.
bool asksForAreaTable(std::span<const std::string_view> args);

// Writes the table; 0, or 1 with one line on err and OUT as it was.
int writeAreaTable(std::span<const std::string_view> args, std::FILE* err);

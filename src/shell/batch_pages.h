// The pages made from the command line, without a window: the picture of a file as the
// program shows it after loading, and the cut-out sheet of its net.
//   vistrano --picture FILE [--width CM] -o OUT.pdf|OUT.svg
//   vistrano --sheet FILE [--edge CM] [--face N] [--paper a4|letter] -o OUT.pdf|OUT.svg
#pragma once

#include <span>
#include <string_view>

// Whether the command line asks for a page (its first word is --picture or --sheet).
bool isBatchPageRun(std::span<const std::string_view> args);

// Writes the page the command line asks for; 0 when it is written, else 1 after one line
// on standard error.
int runBatchPage(std::span<const std::string_view> args);

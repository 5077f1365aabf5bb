// Runs PostScript files through Ghostscript, the interpreter a printer would be.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct GhostscriptRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Interprets the file without drawing anything; exit code 0 when it ran without error.
GhostscriptRun checkPostScript(const std::filesystem::path& file);

// Renders every page onto an A4 page at 72 dots per inch (one pixel per point) into
// pagePattern, a file name with "%d" for the page number.
GhostscriptRun renderPostScript(const std::filesystem::path& file, const std::string& pagePattern);

// An RGB image read from a PNG file; empty when it cannot be read.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // rows from the top, three bytes a pixel

  // Mean of the three channels at column x, row y from the top.
  int brightness(int x, int y) const;
};
RgbImage readPng(const std::filesystem::path& file);

// Runs PostScript files through Ghostscript, the interpreter a printer would be.
#pragma once

#include <filesystem>
#include <string>

#include "snapshot.h"

struct GhostscriptRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Interprets the file without drawing anything; exit code 0 when it ran without error.
GhostscriptRun checkPostScript(const std::filesystem::path& file);

// Renders every page onto an A4 page at 72 dots per inch (one pixel per point) into
// pagePattern, a file name with "%d" for the page number.
GhostscriptRun renderPostScript(const std::filesystem::path& file, const std::string& pagePattern);

// The texts of every page as Ghostscript's txtwrite device reads them from the glyphs
// shown, in UTF-8: a glyph the font does not have is missing there.
GhostscriptRun postScriptText(const std::filesystem::path& file);

// Mean of the three channels of a rendered page at column x, row y from the top.
int brightness(const Snapshot& page, int x, int y);

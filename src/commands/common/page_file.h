// A PDF or SVG page on its workstation: opened on a file, drawn on alone (the screen
// stays as it is), closed and put in the file's place.
#pragma once

#include <filesystem>
#include <string_view>

#include "gks/gks.h"

struct Program;

// The workstation of a page while it is written.
inline constexpr int pageWs = 3;

// The workstation type a file name asks for by its extension (.pdf, .svg, in any case);
// empty for any other.
std::string_view pageTypeOf(const std::filesystem::path& file);

enum class PageResult { written, unknownFormat, notWritten };

// Opens the page on the file: it shows the area (normalized coordinates) at the width
// (metres), its height in the area's proportions, with the screen's colours and lines, and
// is the only active workstation until closePage. unknownFormat and notWritten leave
// nothing open.
PageResult openPage(Program& program, const std::filesystem::path& file, const Glimit& area,
                    double widthMetres);

// Ends the page and makes the screen active again; written when the file holds it.
PageResult closePage(Program& program);

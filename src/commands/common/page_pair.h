// A drawing handed out as pages in the current drive's folder: PDF and SVG, and in the web
// page the SVG, whose PDF the browser's print dialog makes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "commands/common/page_file.h"

struct Program;

// Writes one page of the drawing on the file.
using PageWriter = std::function<PageResult(const std::filesystem::path&)>;

// Writes name.pdf and name.svg (in the web page name.svg alone, then handed to the
// browser's print dialog) into the current drive's folder, each named in the trace as
// "page NAME" when written. Then says on the prompt where they are, followed by the notes
// (either may be empty), or "mißlungen...", until Ok; the prompt area is erased.
void writePagePair(Program& program, const std::string& name, const PageWriter& write,
                   std::string_view noteLine5 = {}, std::string_view noteLine6 = {});

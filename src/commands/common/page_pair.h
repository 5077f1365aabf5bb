// A drawing handed out as two pages, PDF and SVG, in the current drive's folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "commands/common/page_file.h"

struct Program;

// Whether this build writes pages (the web page has no PDF and SVG writer).
bool pagesWritable();

// Says on the prompt that pages are written only by the desktop program, until Ok.
void sayPagesDesktopOnly(Program& program);

// Writes one page of the drawing on the file.
using PageWriter = std::function<PageResult(const std::filesystem::path&)>;

// Writes name.pdf and name.svg into the current drive's folder, each named in the trace
// as "page NAME" when written. Then says on the prompt where they are, with the note on
// lines 5 and 6 (may be empty), or "mißlungen...", until Ok; the prompt area is erased.
void writePagePair(Program& program, const std::string& name, const PageWriter& write,
                   std::string_view noteLine5 = {}, std::string_view noteLine6 = {});

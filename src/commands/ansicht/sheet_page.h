// The cut-out sheet ("Bastelbogen") of the work solid's net as a PDF or SVG page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "commands/ansicht/net_layout.h"
#include "commands/common/page_file.h"
#include "geometry/net_sheet.h"

struct Program;

// The face a sheet is unfolded around when none is asked for: the largest (the first of
// equal ones), so that a prism or a pyramid hangs on its base.
int sheetMiddleFace(const Solid& solid);

// The net of the work solid around its face at index face, moved to the front of its
// faces as Körpernetz moves it, laid out as Körpernetz lays it out in parallel projection,
// with the trace of the cut and, with Namen on, the letters.
NetLayout layOutWorkNet(Program& program, int face);

// The title line: the name and the edge, "wuerfel — Kante 5 cm".
std::string sheetTitle(std::string_view name, double edgeCm);

// Writes the sheet on a page of its paper: the faces' cut lines solid and fold lines
// dashed, the tabs, the trace in the section's colour, the letters and the title.
PageResult writeSheetPage(Program& program, const std::filesystem::path& file,
                          const NetSheet& sheet, std::string_view title);

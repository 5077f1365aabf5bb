// The program's own SVG writer, without cairo, for the web page where cairo cannot be
// built: the page as the vector workstation draws it (its size the workstation viewport,
// the same colours, thin lines, dashes, hatching and markers), texts as SVG text in DejaVu
// Sans placed by their alignment. Its text extent is an estimate: only the screen is
// measured.
#pragma once

#include <memory>
#include <string_view>

#include "gks/workstation.h"
#include "vector/page_frame.h"

// Opens the page on the file named by the connection, written beside it and put in its
// place when the workstation is closed; nullptr when it cannot be created there.
std::unique_ptr<Workstation> openSvgWorkstation(std::string_view connection,
                                                PageFailureHandler onFailure = {});

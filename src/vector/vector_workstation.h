// The vector workstation: writes what is drawn on it as a page of PDF or SVG, through
// cairo. Its page is the workstation viewport (metres), set before the first drawing; the
// workstation window is what of the normalized coordinates the page shows. Colours are the
// workstation's colour representations, lines thin and their dashes and hatching of the
// screen's pattern at a quarter of a millimetre a step, texts real text in DejaVu Sans.
#pragma once

#include <memory>
#include <string_view>

#include "gks/gks.h"
#include "gks/workstation.h"
#include "vector/page_frame.h"

enum class VectorFormat { pdf, svg };

// The name of the workstation type of a format: "pdf" or "svg".
std::string_view vectorTypeName(VectorFormat format);

// Opens the page on the file named by the connection, written beside it and put in its
// place when the workstation is closed; nullptr when it cannot be created there.
std::unique_ptr<Workstation> openVectorWorkstation(std::string_view connection, VectorFormat format,
                                                   PageFailureHandler onFailure = {});

// The PostScript workstation: writes the drawings, page by page, into a file.
#pragma once

#include <memory>
#include <string_view>

#include "gks/gks.h"
#include "gks/workstation.h"

// Display surface of the PostScript workstation.
Gdspsize postScriptDisplaySize();

// Opens the file named by the connection and writes the prolog; nullptr when the file
// cannot be opened for writing.
std::unique_ptr<Workstation> openPostScriptWorkstation(std::string_view connection);

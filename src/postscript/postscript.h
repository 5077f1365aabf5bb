// The PostScript workstation: writes the drawings, page by page, into a file.
#pragma once

#include <memory>
#include <string_view>

#include "gks/gks.h"
#include "gks/workstation.h"
#include "postscript/postscript_file.h"

// Display surface of the PostScript workstation.
Gdspsize postScriptDisplaySize();

// Opens the file named by the connection and writes the prolog; nullptr when the file
// cannot be opened for writing. The first write to it that fails is told to onFailure, and
// the file then ends after its last whole drawing (postscript_file.h).
std::unique_ptr<Workstation> openPostScriptWorkstation(std::string_view connection,
                                                       WriteFailureHandler onFailure = {});

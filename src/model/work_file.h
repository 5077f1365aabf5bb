// The .p file of saved work: a complete Solid (corners, edges, faces with planes and rings)
// and optionally the cutting plane. Reals in the C locale with six decimals, lines ending
// in "\n".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/read_fault.h"
#include "model/solid.h"

// Reads saved work. True: workSolid holds the stored solid, and section's face list the
// stored CutPlane when the file has a valid cut line. False: the file cannot be read or is
// malformed; workSolid and section are then empty, and fault (when given) says where and
// why.
bool readWorkFile(const std::filesystem::path& fileName, Solid& workSolid, Solid& section,
                  ReadFault* fault = nullptr);
bool readWorkText(std::string_view text, Solid& workSolid, Solid& section,
                  ReadFault* fault = nullptr);

// The text of a .p file for solid; withCut and a CutPlane in section, the cut line too.
std::string workFileText(const Solid& solid, const Solid& section, bool withCut);

// Writes workFileText to fileName through a temporary file. False when the drive does not
// answer or anything failed, fileName untouched then (error, when given, holds the errno
// of the failure).
bool writeWorkFile(const std::filesystem::path& fileName, const Solid& solid, const Solid& section,
                   bool withCut, int* error = nullptr);

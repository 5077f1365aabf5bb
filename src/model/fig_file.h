// The .fig file: corners (a one-character label, then x, y, z) and edges (two 1-based corner
// positions). The faces are reconstructed by the preparation.
#pragma once

#include <filesystem>
#include <string_view>

#include "model/progress.h"
#include "model/read_fault.h"
#include "model/solid.h"

// Reads a .fig file into workSolid and prepares it; shows "Augenblick" on the progress line
// while reading. True: workSolid holds the prepared solid. False: the file cannot be read,
// is malformed or gives no solid; workSolid is then empty, and fault (when given) says
// where and why.
bool readFigFile(const std::filesystem::path& fileName, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter, ReadFault* fault = nullptr);
bool readFigText(std::string_view text, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter, ReadFault* fault = nullptr);

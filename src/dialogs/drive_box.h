// The drive letters A:, B: and C: in entry box 6 (transformation 12) while the load and
// save dialogs run, with a frame around the current drive.
#pragma once

#include <filesystem>
#include <optional>

#include "gks/gks.h"
#include "program/transformations.h"

struct Program;

// Writes the letters of the drives that can be made current and frames the current one.
void showDriveLetters(Program& program);

// The directory of the current drive; empty when it has none.
std::filesystem::path currentDriveDirectory(const Program& program);

// Makes drive (1 to 3) current. With refresh the file list is read and shown again.
// True when the drive was changed; false when it is the current drive already, unavailable
// or not ready (the old drive and its frame stay).
bool selectDrive(Program& program, int drive, bool refresh);

// The drive a letter key names ("A" to "C", "a" to "c"), or none.
std::optional<int> driveOfLetter(int key);

// The drive whose frame holds the point of transformation 12, or none.
std::optional<int> driveAt(const Gpoint& point);

// Empties entry box 6 and redraws its right edge; leaves transformation 1 selected.
void clearDriveBox(Program& program);

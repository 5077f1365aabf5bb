// The three drives of the load and save dialogs: A: and B: are the directories the
// environment variables VISTRANO_DRIVE_A and VISTRANO_DRIVE_B name, C: the directory the
// program started in. Making a drive current makes its directory the process's current
// directory.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct Drives {
  std::array<std::filesystem::path, 3> directories;  // A:, B:, C:; empty when not named
  int current = 3;                                   // 1 = A:, 2 = B:, 3 = C:
};

// The drives as the program finds them at start: C: is the current directory now.
Drives startDrives();

// The directory of drive 1 to 3, or an empty path.
std::filesystem::path driveDirectory(const Drives& drives, int drive);

// Makes the drive's directory the process's current directory: true when that worked.
bool makeDriveCurrent(Drives& drives, int drive);

// The names of the regular files in directory whose extension is ext (".p", ".fig"),
// matched without regard to case, in German alphabetical order (germanBefore). Empty when
// the directory cannot be read.
std::vector<std::string> filesWithExtension(const std::filesystem::path& directory,
                                            const std::string& ext);

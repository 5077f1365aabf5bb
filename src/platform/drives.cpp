/*
 * Keeps the drives as directories set once by startDrives, and lists the files in a directory. An
 * empty path marks a drive that cannot be used; it passes from namedDirectory through
 * driveDirectory to makeDriveCurrent, which then returns false.
 */
#include "platform/drives.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/german_order.h"

namespace {

// Relative to the start directory, whichever drive is current later.
std::filesystem::path namedDirectory(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return {};
  std::error_code error;
  // absolute does not check that the directory exists; a missing one shows only when
  // makeDriveCurrent fails.
  const std::filesystem::path directory = std::filesystem::absolute(value, error);
  return error ? std::filesystem::path() : directory;
}

char lower(char c) {
  // tolower is undefined for negative values other than EOF, and a plain char above 127 can be
  // negative.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool sameWithoutCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Drives startDrives() {
  Drives drives;
  drives.directories[0] = namedDirectory("VISTRANO_DRIVE_A");
  drives.directories[1] = namedDirectory("VISTRANO_DRIVE_B");
  std::error_code error;
  drives.directories[2] = std::filesystem::current_path(error);
  return drives;
}

std::filesystem::path driveDirectory(const Drives& drives, int drive) {
  if (drive < 1 || drive > 3) return {};
  return drives.directories[static_cast<std::size_t>(drive - 1)];
}

bool makeDriveCurrent(Drives& drives, int drive) {
  const std::filesystem::path directory = driveDirectory(drives, drive);
  if (directory.empty()) return false;
  std::error_code error;
  std::filesystem::current_path(directory, error);
  // current changes only after the process has moved, so a failure leaves the old drive current.
  if (error) return false;
  drives.current = drive;
  return true;
}

std::vector<std::string> filesWithExtension(const std::filesystem::path& directory,
                                            const std::string& ext) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entry(directory, error);
  // A failure midway ends the loop and keeps the names found so far.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::error_code typeError;
    if (!entry->is_regular_file(typeError)) continue;
    // extension() includes the dot, so ext must have it too.
    if (sameWithoutCase(entry->path().extension().string(), ext)) {
      names.push_back(entry->path().filename().string());
    }
  }
  std::sort(names.begin(), names.end(), germanBefore);
  return names;
}

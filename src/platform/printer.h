// The printer service: a print destination that is ready, and hardcopies of the screen
// as PNG files handed to the system's printing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/framebuffer.h"

struct Platform;

// The print system's default destination when it is enabled and accepting jobs.
std::optional<std::string> readyPrinter();

// A hardcopy's file: its path (or the path it was to have), and the errno that stopped
// its writing, 0 when it was written.
struct HardcopyFile {
  std::filesystem::path path;
  int error = 0;
};

// Writes the screen as a new PNG file in dir, never replacing one.
HardcopyFile writeHardcopy(const Framebuffer& screen, const std::filesystem::path& dir);

// Hands a file to lp for the printer; true when lp took it.
bool sendToPrinter(const std::filesystem::path& file, const std::string& printer);

// What became of a hardcopy.
enum class HardcopyOutcome { printed, saved, notWritten, refused };
struct Hardcopy {
  HardcopyOutcome outcome = HardcopyOutcome::notWritten;
  std::string fileName;  // the file written (or to be written), without its directory
  int error = 0;         // errno when it was not written
};

// Prints the screen: a hardcopy in the current directory ("print FILE" in the trace),
// sent to the printer when there is one, else only saved. A hardcopy the printer did not
// take stays as a file.
Hardcopy printHardcopy(Platform& platform, const std::optional<std::string>& printer);

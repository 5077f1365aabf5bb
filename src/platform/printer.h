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

// Writes the screen as a new PNG file in dir, never replacing one; its path, or nullopt
// when no file could be written.
std::optional<std::filesystem::path> writeHardcopy(const Framebuffer& screen,
                                                   const std::filesystem::path& dir);

// Hands a file to lp for the printer; true when lp took it.
bool sendToPrinter(const std::filesystem::path& file, const std::string& printer);

// What became of a hardcopy.
enum class HardcopyOutcome { printed, saved, notWritten, refused };
struct Hardcopy {
  HardcopyOutcome outcome = HardcopyOutcome::notWritten;
  std::string fileName;  // the file written, without its directory
};

// Prints the screen: a hardcopy in the current directory ("print FILE" in the trace),
// sent to the printer when there is one, else only saved. A hardcopy the printer did not
// take stays as a file.
Hardcopy printHardcopy(Platform& platform, const std::optional<std::string>& printer);

// The printer service: a print destination that is ready, and hardcopies of the screen
// as PNG files handed to the system's printing.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/framebuffer.h"

struct Platform;

// Ready when the print system names a default destination.
bool printerReady();

// Writes the screen as a new PNG file in dir, never replacing one; its path, or nullopt
// when no file could be written.
std::optional<std::filesystem::path> writeHardcopy(const Framebuffer& screen,
                                                   const std::filesystem::path& dir);

// Hands a file to lp; true when lp took it.
bool sendToPrinter(const std::filesystem::path& file);

// Prints the screen: a hardcopy in the current directory ("print FILE" in the trace),
// sent to the printer when toPrinter. False when the hardcopy could not be written or the
// printer did not take it (the file then stays).
bool printHardcopy(Platform& platform, bool toPrinter);

/*
 * Saves the screen under the first free number in a directory and, when a destination is given,
 * hands that file to it. Saving yields a path with an errno, which printing turns into an outcome;
 * the trace line comes after the file is written and before the printer is tried.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/png_snapshot.h"

namespace {

// The width is a minimum: 7 gives druck-007.png, 1234 gives druck-1234.png.
std::string hardcopyName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "druck-%03d.png", number);
  return name;
}

}  // namespace

HardcopyFile writeHardcopy(const Framebuffer& screen, const std::filesystem::path& dir) {
  if (screen.width <= 0 || screen.height <= 0) return {dir / hardcopyName(1), EINVAL};
  constexpr int maxNumber = 9999;
  for (int number = 1; number <= maxNumber; ++number) {
    const std::filesystem::path path = dir / hardcopyName(number);
    // Creating the file exclusively claims the name, so no file is ever replaced; the
    // picture then replaces the empty file whole (png_snapshot.h).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Only a taken name leads to the next number; another failure, such as a missing directory,
    // ends the search.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {path, errno};
    ::close(fd);
    int error = 0;
    if (writePngSnapshot(screen, path.string(), &error)) return {path, 0};
    // Gives the claimed number back. This overload reports through its argument instead of
    // throwing, so the errno in error still reaches the caller.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return {path, error};
  }
  return {dir / hardcopyName(maxNumber), EEXIST};
}

Hardcopy printHardcopy(Platform& platform, const std::optional<std::string>& printer) {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  if (error) return {HardcopyOutcome::notWritten, hardcopyName(1), error.value()};
  const HardcopyFile file = writeHardcopy(platform.screen, dir);
  const std::string name = file.path.filename().string();
  if (file.error != 0) return {HardcopyOutcome::notWritten, name, file.error};
  traceLine(platform, "print " + name);
  if (!printer) return {HardcopyOutcome::saved, name};
  if (!sendToPrinter(file.path, *printer)) return {HardcopyOutcome::refused, name};
  return {HardcopyOutcome::printed, name};
}

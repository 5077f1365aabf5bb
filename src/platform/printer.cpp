#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/png_snapshot.h"

namespace {

std::string hardcopyName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "druck-%03d.png", number);
  return name;
}

}  // namespace

std::optional<std::filesystem::path> writeHardcopy(const Framebuffer& screen,
                                                   const std::filesystem::path& dir) {
  if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
  constexpr int maxNumber = 9999;
  for (int number = 1; number <= maxNumber; ++number) {
    const std::filesystem::path path = dir / hardcopyName(number);
    // Creating the file exclusively claims the name, so no file is ever replaced; the
    // picture then replaces the empty file whole (png_snapshot.h).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return std::nullopt;
    ::close(fd);
    if (writePngSnapshot(screen, path.string())) return path;
    std::error_code error;
    std::filesystem::remove(path, error);
    return std::nullopt;
  }
  return std::nullopt;
}

Hardcopy printHardcopy(Platform& platform, const std::optional<std::string>& printer) {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  if (error) return {};
  const auto file = writeHardcopy(platform.screen, dir);
  if (!file) return {};
  const std::string name = file->filename().string();
  traceLine(platform, "print " + name);
  if (!printer) return {HardcopyOutcome::saved, name};
  if (!sendToPrinter(*file, *printer)) return {HardcopyOutcome::refused, name};
  return {HardcopyOutcome::printed, name};
}

#include "model/file_io.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool readTextFile(const std::filesystem::path& fileName, std::string& text) {
  FilePtr file{std::fopen(fileName.c_str(), "rb")};
  if (!file) return false;
  text.clear();
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (text.size() + got > maxFigureFileBytes) return false;
    text.append(buffer, got);
  }
  return std::ferror(file.get()) == 0;
}

bool driveNotReady(const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::directory_iterator listing{directory, error};
  return static_cast<bool>(error);
}

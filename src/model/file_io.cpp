/*
 * Reads a file whole into memory, and replaces a file so that the old content stays in place until
 * the new one is completely written. The replacement goes to a temporary sibling, is flushed and
 * closed, and is renamed over the target last. TemporaryFile carries path and handle through these
 * steps and cleans up on every early return.
 */
#include "model/file_io.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A temporary file beside the target, removed again unless it was renamed into place.
struct TemporaryFile {
  // Empty when there is nothing to remove: no file was created, or the rename has taken it.
  std::filesystem::path path;
  FilePtr file;
  ~TemporaryFile() {
    if (!path.empty()) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
};

// Opens a new hidden file next to fileName; "x" never takes over an existing file.
bool createTemporaryBeside(const std::filesystem::path& fileName, TemporaryFile& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += fileName.filename().string();
    name += ".tmp";
    name += std::to_string(attempt);
    // The same directory keeps both names on one file system, which rename needs. For "a.p" the
    // candidates run from ".a.p.tmp0" to ".a.p.tmp99".
    const std::filesystem::path candidate = fileName.parent_path() / name;
    if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
      temporary.path = candidate;
      temporary.file.reset(file);
      return true;
    }
    // Only a name already taken is worth another attempt; other errors end the search.
    if (errno != EEXIST) return false;
  }
  return false;
}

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
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
  return std::ferror(file.get()) == 0;
}

int replaceFileWith(const std::filesystem::path& fileName, std::string_view text) {
  TemporaryFile temporary;
  if (!createTemporaryBeside(fileName, temporary)) return 1;
  const bool written =
      std::fwrite(text.data(), 1, text.size(), temporary.file.get()) == text.size() &&
      std::fflush(temporary.file.get()) == 0 && ::fsync(::fileno(temporary.file.get())) == 0;
  // release() gives up ownership so that the handle is not closed twice. The close stands first in
  // the condition so that it also happens after a failed write.
  if (std::fclose(temporary.file.release()) != 0 || !written) return 1;
  std::error_code error;
  std::filesystem::rename(temporary.path, fileName, error);
  if (error) return 1;
  temporary.path.clear();
  return 0;
}

int driveNotReady(const std::filesystem::path& directory) {
  std::error_code error;
  // The error_code overload reports a failure here instead of throwing; the entries themselves are
  // not used.
  std::filesystem::directory_iterator listing{directory, error};
  return error ? 1 : 0;
}

// Files replaced whole or not at all: written under a new temporary name beside the
// target and renamed over it only when every write and the close succeeded.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

class FileReplacement {
 public:
  // Creates the temporary file in the target's directory under a name of its own, always
  // a new file, never through an existing name or link; stream() is null when it failed.
  explicit FileReplacement(std::filesystem::path target);
  // Removes the temporary file unless commit() has renamed it.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  std::FILE* stream() const { return file_.get(); }

  // Flushes, syncs and closes the temporary file and renames it over the target. False
  // when it could not be created, or a write, the close or the rename failed; the target
  // is then untouched.
  bool commit();

  // Notes that a write to stream() failed, with the errno it left.
  void writeFailed(int error);
  // The errno of the first failure (creating, a noted write, flushing, closing, renaming),
  // 0 while there was none.
  int error() const { return error_; }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::filesystem::path target_;
  std::filesystem::path temporary_;  // empty once renamed, or when none was created
  std::unique_ptr<std::FILE, Closer> file_;
  int error_ = 0;
};

// The text as the whole content of the file, through a FileReplacement; false when it
// could not be written, and the file is then as it was (error, when given, then holds the
// errno of the failure).
bool replaceFileWith(const std::filesystem::path& target, std::string_view text,
                     int* error = nullptr);

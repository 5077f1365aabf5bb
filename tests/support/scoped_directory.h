// Fresh empty directories of a test's own: a new name each time, so that suites run side
// by side never share one.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A new empty directory "vistrano-<name>-XXXXXX" under the system's temporary directory.
inline std::filesystem::path uniqueTempDirectory(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("vistrano-" + name + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

// A fresh empty directory made the current directory for the life of the object.
class ScopedDirectory {
 public:
  explicit ScopedDirectory(const std::string& name)
      : start_(std::filesystem::current_path()), dir_(uniqueTempDirectory(name)) {
    std::filesystem::current_path(dir_);
  }
  ~ScopedDirectory() {
    std::filesystem::current_path(start_);
    std::filesystem::remove_all(dir_);
  }
  ScopedDirectory(const ScopedDirectory&) = delete;
  ScopedDirectory& operator=(const ScopedDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path start_;
  std::filesystem::path dir_;
};

// A fresh empty directory made the current directory for the life of the object.
#pragma once

#include <filesystem>
#include <string>

class ScopedDirectory {
 public:
  // Leftovers of an earlier run under the same name are deleted first, so two live objects need
  // different names.
  explicit ScopedDirectory(const std::string& name)
      : start_(std::filesystem::current_path()),
        dir_(std::filesystem::temp_directory_path() / ("vistrano-" + name)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~ScopedDirectory() {
    // Going back comes first, so that the directory being removed is no longer the current one.
    std::filesystem::current_path(start_);
    std::filesystem::remove_all(dir_);
  }
  // A copy's destructor would remove the directory while the other object still uses it.
  ScopedDirectory(const ScopedDirectory&) = delete;
  ScopedDirectory& operator=(const ScopedDirectory&) = delete;

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path start_;
  std::filesystem::path dir_;
};

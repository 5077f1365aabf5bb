// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// The directory exists for the lifetime of the object, and the destructor removes it together with
// any files the test wrote into it.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::random_device random;
    // A random number in the name makes a clash with another running test unlikely;
    // create_directories would accept an existing directory without an error.
    path = std::filesystem::temp_directory_path() / ("vistrano-model-" + std::to_string(random()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  // A copy would hold the same path, and the first destructor to run would delete the directory
  // under the other object.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

inline void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream{file, std::ios::binary} << text;
}

inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in{file, std::ios::binary};
  return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

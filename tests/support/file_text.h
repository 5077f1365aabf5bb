// The whole content of a file a test reads back.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The file's bytes; nullopt when there is no regular file of that name.
inline std::optional<std::string> fileText(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file's bytes, empty when there is no such file.
inline std::string readText(const std::filesystem::path& file) {
  return fileText(file).value_or("");
}

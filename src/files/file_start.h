// The start of a file, for files of which only so much can be used.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// At most maxBytes from the start of the file, without reading further; nullopt when it
// cannot be opened or read.
std::optional<std::string> readFileStart(const std::filesystem::path& file, std::size_t maxBytes);

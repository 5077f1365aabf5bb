// Whole-file reading for the figure files, and the readiness test of a drive.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/read_fault.h"

// Figure files are small; anything larger than this is not one.
inline constexpr std::uintmax_t maxFigureFileBytes = 4 * 1024 * 1024;

// Reads the whole file into text, without a UTF-8 byte order mark at its start; false when
// it cannot be opened or read, or is too large, and fault (when given) then says why.
bool readTextFile(const std::filesystem::path& fileName, std::string& text,
                  ReadFault* fault = nullptr);

// Whether the text is that of a text file with something in it; fault (when given) says
// why not.
bool isFilledText(std::string_view text, ReadFault* fault = nullptr);

// Whether the directory of a drive cannot be read (the drive does not answer).
bool driveNotReady(const std::filesystem::path& directory);

// Files the user writes under a fixed name (menu.txt, info.txt): found without regard to
// the case of their name and read as UTF-8 or as code page 437.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devices/file_lookup.h"

// A user's text in code page 437: valid UTF-8 with at least one non-ASCII character is
// converted, anything else is taken as code page 437 already.
std::string cp437FromUserText(std::string_view bytes);

// The whole file in code page 437; nullopt when it cannot be read.
std::optional<std::string> readUserText(const std::filesystem::path& file);

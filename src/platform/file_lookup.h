// Files the program opens under a fixed name (scherm.afm, menu.txt, info.txt), found
// without regard to the case of their name.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The file called name in dir: an exact match first, then any spelling of its case, the
// first in name order when several match. nullopt when none is there or dir cannot be read.
std::optional<std::filesystem::path> findFileAnyCase(const std::filesystem::path& dir,
                                                     std::string_view name);

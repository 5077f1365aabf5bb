// Files the user writes under a fixed name (menu.txt, info.txt): found without regard to
// the case of their name and read as UTF-8, as UTF-16 with a byte-order mark, or as
// code page 437.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lookup.h"

// A user's text in code page 437: UTF-16 after its byte-order mark (either byte order)
// and valid UTF-8 with at least one non-ASCII character are converted, anything else is
// taken as code page 437 already.
std::string cp437FromUserText(std::string_view bytes);

// At least the first `characters` characters of the file in code page 437, without
// reading much more of a long file; nullopt when it cannot be read.
std::optional<std::string> readUserTextStart(const std::filesystem::path& file,
                                             std::size_t characters);

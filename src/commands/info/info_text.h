// The lines of info.txt as Info shows them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int infoLineCount = 19;
inline constexpr int infoLineLength = 70;
// The most characters of the file that the lines can take: each line its characters, the
// one dropped after a full line or its line feed, and a carriage return before that.
inline constexpr std::size_t infoCharacters = infoLineCount * (infoLineLength + 2);

// At most 19 lines of at most 70 characters. A longer line is cut after 70 characters,
// the next character is dropped and the rest forms the next line; characters after the
// last line feed are not shown. A carriage return before a line feed is part of the line end.
std::vector<std::string> infoLines(std::string_view text);

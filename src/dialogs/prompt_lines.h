// Texts broken into lines of the prompt column, for reasons and confirmations.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Characters of a line in the prompt column; a longer line takes the narrow face.
inline constexpr std::size_t promptLineWidth = 16;
// Characters of a line in the narrow face.
inline constexpr std::size_t narrowLineWidth = 20;

// The words of text (code page 437, one byte a character) in lines of at most width
// characters; a word longer than width stands alone on its line, cut after
// narrowLineWidth characters where it is longer still. "\n" ends a line.
std::vector<std::string> promptLines(std::string_view text, std::size_t width = promptLineWidth);

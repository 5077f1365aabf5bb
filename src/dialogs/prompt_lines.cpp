/*
 * Splits text at each "\n" and fills lines greedily with the blank-separated words of each piece.
 * Runs of blanks collapse and an empty piece adds no line, so empty text gives an empty vector.
 */
#include "dialogs/prompt_lines.h"

#include <algorithm>

namespace {

// One line of text (no "\n") in lines.
void addLines(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
  std::string line;
  const auto finish = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() <= width) {
      line += ' ';
      line += word;
      continue;
    }
    finish();
    // With width 16, a word of 45 characters gives lines of 20 and 20 and an open line of 5 that
    // later words may join; one of 18 stays whole.
    for (; word.size() > std::max(width, narrowLineWidth); word.remove_prefix(narrowLineWidth)) {
      lines.emplace_back(word.substr(0, narrowLineWidth));
    }
    line = word;
    if (line.size() > width) finish();
  }
  finish();
}

}  // namespace

std::vector<std::string> promptLines(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    addLines(text.substr(at, end - at), width, lines);
    at = end + 1;
  }
  return lines;
}

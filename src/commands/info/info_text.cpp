#include "commands/info/info_text.h"

namespace {

// Read as a text file: a carriage return before a line feed belongs to the line end.
std::string withLineFeeds(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

}  // namespace

std::vector<std::string> infoLines(std::string_view fileText) {
  const std::string text = withLineFeeds(fileText);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (static_cast<int>(lines.size()) < infoLineCount) {
    std::string line;
    bool ended = false;
    while (at < text.size()) {
      const char c = text[at++];
      if (c == '\n' || static_cast<int>(line.size()) == infoLineLength) {
        ended = true;
        break;
      }
      line += c;
    }
    if (!ended) break;
    lines.push_back(line);
  }
  return lines;
}

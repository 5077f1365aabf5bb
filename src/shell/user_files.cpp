/*
 * Turns the bytes of a user's text into code page 437. A byte order mark settles the matter at
 * once; without one, the bytes are converted only if they are well-formed UTF-8 with a non-ASCII
 * character, and otherwise returned unchanged.
 */
#include "shell/user_files.h"

#include <fstream>
#include <iterator>

#include "devices/cp437.h"

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 lie beyond Unicode's
  // range.
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
    length = 4;
  // This bound keeps text[i + k] below inside the text.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// For "ü", the UTF-8 bytes C3 BC give true; the single code page 437 byte 81 is no lead byte and
// gives false.
bool isUtf8WithNonAscii(std::string_view text) {
  bool nonAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = utf8SequenceLength(text, i);
    if (length == 0) return false;
    nonAscii = true;
    i += length;
  }
  return nonAscii;
}

}  // namespace

std::string cp437FromUserText(std::string_view bytes) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(byteOrderMark)) return cp437(bytes.substr(byteOrderMark.size()));
  if (isUtf8WithNonAscii(bytes)) return cp437(bytes);
  return std::string(bytes);
}

std::optional<std::string> readUserText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return cp437FromUserText(bytes);
}

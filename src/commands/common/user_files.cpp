#include "commands/common/user_files.h"

#include "files/file_start.h"
#include "platform/cp437.h"

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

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

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleMark = "\xFF\xFE";
constexpr std::string_view utf16BigMark = "\xFE\xFF";

// UTF-16 code units to code page 437; surrogate pairs join, an unpaired one becomes '?',
// an odd last byte is dropped.
std::string cp437FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  };
  std::string out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unitAt(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    out += static_cast<char>(cp437OfUnicode(c));
  }
  return out;
}

// A start cut off inside a UTF-8 sequence loses that sequence's bytes, so that the rest
// is still recognised as UTF-8.
std::string_view withoutCutSequence(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    if (byte >= 0xC0 && utf8SequenceLength(bytes, bytes.size() - back) == 0) {
      return bytes.substr(0, bytes.size() - back);
    }
    break;
  }
  return bytes;
}

}  // namespace

std::string cp437FromUserText(std::string_view bytes) {
  if (bytes.starts_with(utf16LittleMark)) {
    return cp437FromUtf16(bytes.substr(utf16LittleMark.size()), false);
  }
  if (bytes.starts_with(utf16BigMark))
    return cp437FromUtf16(bytes.substr(utf16BigMark.size()), true);
  if (bytes.starts_with(utf8Mark)) return cp437(bytes.substr(utf8Mark.size()));
  if (isUtf8WithNonAscii(bytes)) return cp437(bytes);
  return std::string(bytes);
}

std::optional<std::string> readUserTextStart(const std::filesystem::path& file,
                                             std::size_t characters) {
  // A character takes at most four bytes, in UTF-8 as in UTF-16; and a mark before them.
  const std::size_t limit = 4 * characters + utf8Mark.size();
  const std::optional<std::string> bytes = readFileStart(file, limit);
  if (!bytes) return std::nullopt;
  if (bytes->size() < limit) return cp437FromUserText(*bytes);
  return cp437FromUserText(withoutCutSequence(*bytes));
}

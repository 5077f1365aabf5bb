#include "shell/user_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "devices/cp437.h"

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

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

}  // namespace

std::optional<std::filesystem::path> findFileAnyCase(const std::filesystem::path& dir,
                                                     std::string_view name) {
  std::error_code error;
  if (std::filesystem::is_regular_file(dir / name, error)) return dir / name;
  std::optional<std::filesystem::path> found;
  // Stepping on with an error code: a directory that fails half-way ends the search
  // instead of throwing.
  std::filesystem::directory_iterator entry(dir, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::filesystem::path path = entry->path();
    std::error_code typeError;
    if (!sameIgnoringCase(path.filename().string(), name) || !entry->is_regular_file(typeError))
      continue;
    // Of several spellings the first in name order wins, so the choice does not depend on
    // the order the directory lists them in.
    if (!found || path < *found) found = path;
  }
  return found;
}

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

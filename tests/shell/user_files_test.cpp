// Reading the files a user writes: their encodings, and only the start of a long one.
#include "commands/common/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "commands/info/info_text.h"
#include "platform/cp437.h"
#include "run_program.h"

namespace {

// Each character of the text as UTF-16 code units (a surrogate pair beyond U+FFFF).
std::string utf16(const std::u32string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  for (const char32_t c : text) {
    if (c < 0x10000) {
      unit(c);
    } else {
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

}  // namespace

TEST(UserText, EncodingsAreRecognised) {
  const std::u32string text = U"Größe 😀\r\nÄ";
  const std::string expected = cp437("Größe ?\r\nÄ");
  struct Row {
    const char* name;
    std::string bytes;
    std::string shown;
  };
  const Row rows[] = {
      {"UTF-16, little end first", utf16(text, false), expected},
      {"UTF-16, big end first", utf16(text, true), expected},
      {"UTF-16 with an odd last byte", utf16(U"ab", false) + "c", "ab"},
      {"UTF-16 with an unpaired surrogate",
       utf16(U"a", false) + std::string{'\0', '\xD8', 'b', '\0'}, "a?b"},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "Gr\xC3\xB6\xC3\x9F"
       "e",
       cp437("Größe")},
      {"UTF-8",
       "Gr\xC3\xB6\xC3\x9F"
       "e",
       cp437("Größe")},
      {"code page 437",
       "Gr\x94\xE1"
       "e",
       cp437("Größe")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(cp437FromUserText(row.bytes), row.shown);
  }
}

TEST(UserText, OnlyTheStartOfALongFileIsRead) {
  ScratchDir dir("usertext");
  const std::filesystem::path file = dir.path / "info.txt";
  std::string lines;
  for (int i = 1; i <= 19; ++i) lines += "Zeile " + std::to_string(i) + " \xC3\xB6\n";
  {
    std::ofstream out(file, std::ios::binary);
    // Umlauts to the end: one of them is cut through where reading stops.
    out << lines << std::string(60, 'x');
    for (int i = 0; i < 500000; ++i) out << "\xC3\xB6";
  }
  const auto start = readUserTextStart(file, infoCharacters);
  ASSERT_TRUE(start.has_value());
  EXPECT_LE(start->size(), 4 * infoCharacters);
  // Still read as UTF-8: its umlauts converted.
  EXPECT_EQ(start->find('\xC3'), std::string::npos);
  const std::vector<std::string> shown = infoLines(*start);
  ASSERT_EQ(shown.size(), 19u);
  EXPECT_EQ(shown.back(), cp437("Zeile 19 ö"));
  EXPECT_FALSE(readUserTextStart(dir.path / "missing.txt", 10).has_value());
}

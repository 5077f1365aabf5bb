/*
 * Checks how infoLines splits a text held in memory: nineteen lines at most, long lines broken
 * after seventy characters, an unfinished last line left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/info/info_text.h"

namespace {

std::string numberedLines(int count) {
  std::string text;
  // The last line gets its line feed too, since infoLines drops a line without one.
  for (int i = 1; i <= count; ++i) text += "Zeile " + std::to_string(i) + "\n";
  return text;
}

TEST(InfoText, NineteenLinesAtMost) {
  const std::vector<std::string> lines = infoLines(numberedLines(25));
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines.front(), "Zeile 1");
  EXPECT_EQ(lines.back(), "Zeile 19");
}

TEST(InfoText, LongLineIsCutAndItsSeventyFirstCharacterDropped) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += static_cast<char>('A' + i % 26);
  const std::vector<std::string> lines = infoLines(hundred + "\nEnde\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], hundred.substr(0, 70));
  // Index 70, an 'S', is lost at the break, so 29 of the 100 characters remain here.
  EXPECT_EQ(lines[1], hundred.substr(71));
  EXPECT_EQ(lines[2], "Ende");
}

TEST(InfoText, LineEnds) {
  struct Row {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // After exactly seventy characters the carriage return is the seventy-first, and must not yield
  // an extra empty line.
  const Row rows[] = {
      {"empty file", "", {}},
      {"last line without line feed", "eins\nzwei", {"eins"}},
      {"carriage return line feed", "eins\r\nzwei\r\n", {"eins", "zwei"}},
      {"seventy characters and CR LF",
       std::string(70, 'x') + "\r\nzwei\n",
       {std::string(70, 'x'), "zwei"}},
      {"empty lines count", "\n\neins\n", {"", "", "eins"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(infoLines(row.text), row.lines);
  }
}

}  // namespace

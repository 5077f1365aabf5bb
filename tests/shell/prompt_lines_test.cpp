#include "dialogs/prompt_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/failure_report.h"
#include "platform/cp437.h"

namespace {

using Lines = std::vector<std::string>;

TEST(PromptLines, WordsFillLinesOfSixteen) {
  struct Row {
    const char* text;
    Lines lines;
  };
  const Row rows[] = {
      {"", {}},
      {"Zahl erwartet", {"Zahl erwartet"}},
      {"gespeichert als", {"gespeichert als"}},
      {"Datenträger voll", {"Datenträger voll"}},
      {"Ordner schreibgeschützt", {"Ordner", "schreibgeschützt"}},
      {"Zeile 3:\nKomma statt Punkt?", {"Zeile 3:", "Komma statt", "Punkt?"}},
      {"a  b", {"a b"}},
      // Sixteen characters (of the screen's code page) exactly fit; one more goes to the next line.
      {"abcdefgh abcdefg", {"abcdefgh abcdefg"}},
      {"abcdefgh abcdefgh", {"abcdefgh", "abcdefgh"}},
      // A word too long for the narrow face is cut after twenty characters.
      {"Nur abcdefghijklmnopqrstuvwxyz", {"Nur", "abcdefghijklmnopqrst", "uvwxyz"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    Lines lines;
    for (const std::string& line : row.lines) lines.push_back(cp437(line));
    EXPECT_EQ(promptLines(cp437(row.text)), lines);
  }
}

TEST(PromptLines, AWiderLineForTheNarrowFace) {
  EXPECT_EQ(promptLines("gedruckt auf buero", narrowLineWidth), Lines{"gedruckt auf buero"});
  EXPECT_EQ(promptLines("gespeichert als druck-001.png", narrowLineWidth),
            (Lines{"gespeichert als", "druck-001.png"}));
}

// A reason stands right above its failure line where the free lines there hold it, else
// between the failure and the Ok, else below the Ok.
TEST(ReasonLine, AboveTheFailureElseBeforeTheOkElseAfterIt) {
  struct Row {
    const char* name;
    int count;
    FailureLines lines;
    int first;
  };
  const Row rows[] = {
      {"Laden, three lines", 3, {7, 8, 1}, 4},   {"Laden, one line", 1, {7, 8, 1}, 6},
      {"Drucken, one line", 1, {2, 4, 2}, 3},    {"Drucken, two lines", 2, {2, 4, 2}, 5},
      {"Ausführen, two lines", 2, {5, 7, 1}, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(reasonLine(row.count, row.lines), row.first);
  }
}

}  // namespace

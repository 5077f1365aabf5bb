/*
 * Feeds key codes one at a time to the prompt's text editor and checks the text left, the edit
 * reported for each key, and the shortened form shown for a long text.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/keys.h"
#include "dialogs/prompt_text.h"

namespace {

// Types the keys one after the other into an empty text.
std::string typed(std::initializer_list<int> keys, int maxLength) {
  std::string text;
  for (const int key : keys) editPromptText(text, key, maxLength);
  return text;
}

TEST(PromptText, WhatTheKeysLeave) {
  struct Row {
    const char* name;
    // The arrays behind these lists live only as long as rows, so a Row copied out of the test
    // would dangle.
    std::initializer_list<int> keys;
    int maxLength;
    const char* text;
  };
  const Row rows[] = {
      {"capitals kept", {'W', 'u', 'E'}, 40, "WuE"},
      {"ninth letter kept", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}, 40, "abcdefghi"},
      {"full text takes no more", {'a', 'b', 'c'}, 2, "ab"},
      {"digits and signs anywhere", {'1', '_', '-', ' ', '.', 'a', '9'}, 40, "1_- .a9"},
      {"umlauts and sharp s",
       {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1},
       40,
       "\x84\x94\x81\x8E\x99\x9A\xE1"},
      {"slashes are taken, to be refused", {'/', '\\'}, 40, "/\\"},
      {"other keys ignored", {'a', '*', ':', key::left, key::none, 0x82, 0xAF}, 40, "a"},
      {"backspace on empty", {key::backspace, 'x'}, 40, "x"},
      {"backspace removes last", {'a', 'b', key::backspace, 'c'}, 40, "ac"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(typed(row.keys, row.maxLength), row.text);
  }
}

TEST(PromptText, ReportsWhatToRedraw) {
  // One text runs through all three edits, so their order matters: "ab" becomes "a", then "ac",
  // and the ignored key leaves "ac".
  std::string text = "ab";
  EXPECT_EQ(editPromptText(text, key::backspace, 8), TextEdit::removed);
  EXPECT_EQ(editPromptText(text, 'c', 8), TextEdit::appended);
  EXPECT_EQ(editPromptText(text, '#', 8), TextEdit::ignored);
  EXPECT_EQ(text, "ac");
}

TEST(PromptText, ALongTextShowsAMarkAndItsEnd) {
  EXPECT_EQ(shownPromptText("abcdefghijklmn"), "abcdefghijklmn");
  // Fifteen characters are one too many: the mark takes a place itself, so two letters go and 1 +
  // 13 = 14 remain. The literal is split because \xAE would otherwise swallow the hex digits c, d,
  // e and f.
  EXPECT_EQ(shownPromptText("abcdefghijklmno"),
            "\xAE"
            "cdefghijklmno");
  EXPECT_EQ(shownPromptText(""), "");
}

}  // namespace

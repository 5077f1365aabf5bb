/*
 * Checks how editPromptText builds a short text from one key code at a time. The text takes
 * letters, turned to lower case, and after the first letter also digits and underscores, up to a
 * given length. One test looks at the text left by a run of keys, the other at the returned
 * TextEdit value.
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
    std::initializer_list<int> keys;
    int maxLength;
    const char* text;
  };
  // An ignored key does not stop those after it: 1 _ a 1 _ 9 loses its first two keys and leaves
  // a1_9.
  const Row rows[] = {
      {"upper case becomes lower", {'W', 'u', 'E'}, 8, "wue"},
      {"ninth letter ignored", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}, 8, "abcdefgh"},
      {"digit or _ first ignored", {'1', '_', 'a', '1', '_', '9'}, 8, "a1_9"},
      {"other keys ignored", {'a', '-', ' ', '.', key::left, key::none, 0x94}, 8, "a"},
      {"backspace on empty", {key::backspace, 'x'}, 8, "x"},
      {"backspace removes last", {'a', 'b', key::backspace, 'c'}, 8, "ac"},
      {"digit after removing all", {'a', key::backspace, '1'}, 8, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(typed(row.keys, row.maxLength), row.text);
  }
}

TEST(PromptText, ReportsWhatToRedraw) {
  std::string text = "ab";
  EXPECT_EQ(editPromptText(text, key::backspace, 8), TextEdit::removed);
  EXPECT_EQ(editPromptText(text, 'c', 8), TextEdit::appended);
  EXPECT_EQ(editPromptText(text, '#', 8), TextEdit::ignored);
  EXPECT_EQ(text, "ac");
}

}  // namespace

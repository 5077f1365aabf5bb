/*
 * Edits a string one key at a time and cuts out the tail its line can show. One byte is one
 * character here, so sizes count columns.
 */
#include "dialogs/prompt_text.h"

#include <string_view>

#include "dialogs/keys.h"

namespace {

constexpr std::size_t shownColumns = 14;
constexpr char earlierMark = static_cast<char>(0xAE);  // «

// Letters, digits and the signs a name may hold; the umlauts and ß in code page 437.
bool typable(int key) {
  constexpr std::string_view signs = " -_./\\\x84\x94\x81\x8E\x99\x9A\xE1";
  const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
  const bool digit = key >= '0' && key <= '9';
  // The range is checked before the cast, which could otherwise turn a larger key code into one of
  // the signs.
  return letter || digit ||
         (key > 0 && key < 256 && signs.find(static_cast<char>(key)) != signs.npos);
}

}  // namespace

TextEdit editPromptText(std::string& text, int key, int maxLength) {
  if (key == key::backspace) {
    if (text.empty()) return TextEdit::ignored;
    text.pop_back();
    return TextEdit::removed;
  }
  // Backspace is handled above, so a full text can still be shortened.
  if (static_cast<int>(text.size()) >= maxLength || !typable(key)) return TextEdit::ignored;
  text += static_cast<char>(key);
  return TextEdit::appended;
}

std::string shownPromptText(const std::string& text) {
  if (text.size() <= shownColumns) return text;
  // For 20 characters the tail starts at index 7.
  return earlierMark + text.substr(text.size() - (shownColumns - 1));
}

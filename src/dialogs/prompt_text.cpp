/*
 * Edits a text that the caller owns by one key and reports the effect, without drawing.
 */
#include "dialogs/prompt_text.h"

#include "dialogs/keys.h"

TextEdit editPromptText(std::string& text, int key, int maxLength) {
  if (key == key::backspace) {
    if (text.empty()) return TextEdit::ignored;
    text.pop_back();
    return TextEdit::removed;
  }
  // Folding comes before the tests, so "Q" is accepted as the letter "q".
  if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
  if (static_cast<int>(text.size()) >= maxLength) return TextEdit::ignored;
  const bool letter = key >= 'a' && key <= 'z';
  const bool laterOnly = (key >= '0' && key <= '9') || key == '_';
  if (!letter && !(laterOnly && !text.empty())) return TextEdit::ignored;
  text += static_cast<char>(key);
  return TextEdit::appended;
}

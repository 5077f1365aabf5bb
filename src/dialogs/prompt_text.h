// The rules of the one-line text input in the prompt area, apart from its drawing.
#pragma once

#include <string>

enum class TextEdit { ignored, appended, removed };

// Applies one logical key to the text: Backspace removes the last character; a letter
// (upper case becomes lower case) is appended, a digit or "_" only after the first
// character, and only while the text is shorter than maxLength.
TextEdit editPromptText(std::string& text, int key, int maxLength);

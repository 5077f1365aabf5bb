// The rules of the one-line text input in the prompt area, apart from its drawing.
#pragma once

#include <string>

enum class TextEdit { ignored, appended, removed };

// Applies one logical key to the text (code page 437): Backspace removes the last
// character; a letter as typed (umlauts and ß among them), a digit, a blank, "-", "_",
// "." and the slashes "/" and "\" (which a name is then refused for, with the reason) are
// appended while the text is shorter than maxLength.
TextEdit editPromptText(std::string& text, int key, int maxLength);

// The part of a text that its line shows: the whole text while it fits the 14 columns,
// else a mark and the last 13 characters.
std::string shownPromptText(const std::string& text);

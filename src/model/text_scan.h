// Free-form numeric scanning of figure files: any whitespace separates items, integers are
// decimal, reals are read in the C locale whatever the user's locale. A failed read leaves
// the position where it was.
#pragma once

#include <cstddef>
#include <string_view>

struct TextScan {
  std::string_view text;
  std::size_t pos = 0;
};

// Each returns false at the end of the text or when the next item is not of its kind.
bool scanInt(TextScan& scan, int& value);
bool scanReal(TextScan& scan, double& value);  // finite values only
// One non-blank character; a multi-byte UTF-8 character counts as one.
bool scanChar(TextScan& scan);

// Whether only blanks are left.
bool atEnd(const TextScan& scan);
// The 1-based line of the next item (after blanks); at the end, the line after the last.
int nextLine(const TextScan& scan);
// Whether the number just read goes on with a decimal comma ("0,94": "0" was read).
bool decimalCommaFollows(const TextScan& scan);
// Whether the text holds a character no text file has: a control character other than
// the blanks and the end mark (Ctrl-Z) of old DOS files.
bool looksBinary(std::string_view text);

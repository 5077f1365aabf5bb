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

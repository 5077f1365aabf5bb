/*
 * Reads numbers and single characters from a text, moving a shared TextScan forward. The readers
 * skip blanks on a local index and store scan.pos only on success, so a caller can try one kind of
 * item and then another from the same place. The queries work out their answer from the current
 * position and leave it alone.
 */
#include "model/text_scan.h"

#include <algorithm>
#include <charconv>

#include "text/decimal_text.h"

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t afterBlanks(const TextScan& scan) {
  std::size_t pos = scan.pos;
  while (pos < scan.text.size() && isBlank(scan.text[pos])) ++pos;
  return pos;
}

// Where the digits of the next number start: a leading '+' is accepted as the C scanner
// does, but not before another sign.
std::size_t numberStart(const TextScan& scan) {
  std::size_t start = afterBlanks(scan);
  // from_chars takes no '+', so "+5" starts at the 5. "+-5" keeps its '+' and scanInt refuses it;
  // skipping the sign would read -5.
  if (start + 1 < scan.text.size() && scan.text[start] == '+' && scan.text[start + 1] != '-') {
    ++start;
  }
  return start;
}

}  // namespace

bool scanInt(TextScan& scan, int& value) {
  const char* first = scan.text.data() + numberStart(scan);
  const char* last = scan.text.data() + scan.text.size();
  int parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  // Covers a missing number as well as one too large for int.
  if (error != std::errc{}) return false;
  value = parsed;
  scan.pos = static_cast<std::size_t>(end - scan.text.data());
  return true;
}

bool scanReal(TextScan& scan, double& value) {
  const std::size_t start = numberStart(scan);
  const auto number = readDecimal(scan.text.substr(start));
  if (!number) return false;
  value = number->value;
  scan.pos = start + number->length;
  return true;
}

bool scanChar(TextScan& scan) {
  std::size_t pos = afterBlanks(scan);
  if (pos >= scan.text.size()) return false;
  const auto lead = static_cast<unsigned char>(scan.text[pos++]);
  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A byte that is not a continuation byte (10xxxxxx) ends the character early, so a cut-off
  // sequence does not swallow the character after it.
  for (int i = 0; i < following && pos < scan.text.size(); ++i) {
    if ((static_cast<unsigned char>(scan.text[pos]) & 0xC0) != 0x80) break;
    ++pos;
  }
  scan.pos = pos;
  return true;
}

bool atEnd(const TextScan& scan) {
  return afterBlanks(scan) >= scan.text.size();
}

int nextLine(const TextScan& scan) {
  const std::size_t at = afterBlanks(scan);
  const std::string_view before = scan.text.substr(0, at);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

bool decimalCommaFollows(const TextScan& scan) {
  const std::string_view text = scan.text;
  // Looks directly at scan.pos without skipping blanks: ",94" matches, ", 94" does not.
  return scan.pos + 1 < text.size() && text[scan.pos] == ',' && text[scan.pos + 1] >= '0' &&
         text[scan.pos + 1] <= '9';
}

bool looksBinary(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && !isBlank(c) && byte != 0x1A;
  });
}

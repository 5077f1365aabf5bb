#include "model/text_scan.h"

#include <charconv>
#include <cmath>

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
  if (start + 1 < scan.text.size() && scan.text[start] == '+' && scan.text[start + 1] != '-') {
    ++start;
  }
  return start;
}

template <typename Number>
bool scanNumber(TextScan& scan, Number& value) {
  const char* first = scan.text.data() + numberStart(scan);
  const char* last = scan.text.data() + scan.text.size();
  Number parsed{};
  const auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc{}) return false;
  value = parsed;
  scan.pos = static_cast<std::size_t>(end - scan.text.data());
  return true;
}

}  // namespace

bool scanInt(TextScan& scan, int& value) {
  return scanNumber(scan, value);
}

bool scanReal(TextScan& scan, double& value) {
  TextScan attempt = scan;
  double parsed = 0;
  if (!scanNumber(attempt, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  scan = attempt;
  return true;
}

bool scanChar(TextScan& scan) {
  std::size_t pos = afterBlanks(scan);
  if (pos >= scan.text.size()) return false;
  const auto lead = static_cast<unsigned char>(scan.text[pos++]);
  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  for (int i = 0; i < following && pos < scan.text.size(); ++i) {
    if ((static_cast<unsigned char>(scan.text[pos]) & 0xC0) != 0x80) break;
    ++pos;
  }
  scan.pos = pos;
  return true;
}

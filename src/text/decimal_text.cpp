/*
 * Writes and reads doubles through string streams set to the classic locale, so that a global
 * locale with a decimal comma or digit grouping has no effect. Reading takes two steps:
 * decimalSpan() finds by hand how much of the text is a number, and readDecimal() gives the stream
 * just that part.
 */
#include "text/decimal_text.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

struct DecimalSpan {
  std::size_t mantissa = 0;  // sign, digits and point
  std::size_t length = 0;    // with the exponent; 0 when no number starts the text
};

// For "-12.5e3x" the mantissa is 5 characters and the length 7. "5." and ".5" are numbers, "-" and
// "." are not.
DecimalSpan decimalSpan(std::string_view text) {
  const std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t whole = digitsFrom(text, at);
  std::size_t end = whole;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fraction = digitsFrom(text, end + 1);
    if (whole > at || fraction > end + 1) end = fraction;  // a point alone is no number
  }
  if (end == at) return {};
  DecimalSpan span{end, end};
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digitsFrom(text, exponent);
    // An "e" without digits after it is left to the text: "2em" reads as 2 with length 1.
    if (exponentEnd > exponent) span.length = exponentEnd;
  }
  return span;
}

}  // namespace

std::string fixedDecimals(double value, int decimals) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

std::string significantDigits(double value, int digits) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::setprecision(digits) << value;
  return text.str();
}

std::optional<DecimalRead> readDecimal(std::string_view text) {
  const DecimalSpan span = decimalSpan(text);
  if (span.length == 0) return std::nullopt;
  // Given the whole text, the stream could take the "e" of "2em" for an exponent and fail.
  std::istringstream number{std::string(text.substr(0, span.length))};
  number.imbue(std::locale::classic());
  double value = 0;
  number >> value;
  // A number too small to keep its precision is refused as one too large is: the
  // standard libraries disagree on it.
  const bool nonZero =
      text.substr(0, span.mantissa).find_first_of("123456789") != std::string_view::npos;
  // Zero is not a normal number either, so nonZero tells a written 0 from an underflow. It looks
  // at the mantissa only: "0e5" is accepted, 1e-310 refused.
  if (number.fail() || (nonZero && !std::isnormal(value))) return std::nullopt;
  return DecimalRead{value, span.length};
}

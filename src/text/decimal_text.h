// Decimal numbers as text in the C locale, whatever the user's locale: files the program
// reads and writes mean the same everywhere.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// As printf's "%.Nf" writes the value.
std::string fixedDecimals(double value, int decimals);

// As printf's "%.Ng" writes the value: digits significant digits, trailing zeros dropped.
std::string significantDigits(double value, int digits);

struct DecimalRead {
  double value = 0;
  std::size_t length = 0;  // the characters of the text the number took
};

// The longest decimal number at the start of the text: an optional '-', digits with an
// optional point, an optional exponent. No blanks, no '+', no hexadecimal, no "inf" or
// "nan". nullopt when none starts there, or when its value is too large for a double or
// too small for a normal one (but 0).
std::optional<DecimalRead> readDecimal(std::string_view text);

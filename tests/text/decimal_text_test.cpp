/*
 * Checks reading and writing of decimal text against the standard library: readDecimal against
 * from_chars, fixedDecimals against to_chars and significantDigits against snprintf. A last test
 * repeats a few conversions under a locale with a decimal comma, where the results must stay the
 * same.
 */
#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "comma_locale.h"

namespace {

// The reading agrees with std::from_chars of the native library on decimal numbers, and
// refuses what the portable form leaves out (no infinities, no NaN).
TEST(DecimalText, ReadsTheLongestDecimalNumberAsFromCharsDoes) {
  // Several texts have a tail that is not part of the number, so the length counts as much as the
  // value: "1e+" reads as 1 with length 1, "12,5" as 12 with length 2.
  for (const std::string text :
       {"0", "-0", "12", "1.5", "-2.25e3", "5.", ".5", "-.5e-2", "1e", "1e+", "2E+2x", "3.x",
        "0x10", "12,5", "1..2", "007", "123456789012345678901234567890",
        "0.1000000000000000055511151231257827", "2.2250738585072014e-308"}) {
    SCOPED_TRACE(text);
    double expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    const auto read = readDecimal(text);
    ASSERT_EQ(read.has_value(), error == std::errc());
    if (!read) continue;
    EXPECT_EQ(read->value, expected);
    EXPECT_EQ(read->length, static_cast<std::size_t>(end - text.data()));
  }
}

TEST(DecimalText, RefusesWhatIsNoDecimalNumberOrOutOfRange) {
  // Too small is refused like too large: 4.9e-324 is subnormal, whereas the smallest normal number
  // is accepted in the test above.
  for (const std::string_view text : {"", "-", ".", "-.", "+1", " 1", "e5", "inf", "-inf", "nan",
                                      "1e400", "-1e400", "1e-5000", "4.9e-324"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(readDecimal(text).has_value());
  }
}

TEST(DecimalText, WritesAsPrintfInTheCLocale) {
  for (const double value : {0.0, -0.0, 1.0 / 3, -2.5, 0.125, 1e22, 123456.0000005, 2.5e-7}) {
    for (const int decimals : {0, 1, 6}) {
      SCOPED_TRACE(std::to_string(value) + " " + std::to_string(decimals));
      char buffer[400];
      const auto result =
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
      EXPECT_EQ(fixedDecimals(value, decimals), std::string(buffer, result.ptr));
      char printed[400];
      // Gives 6, 7 and 12 significant digits for the three values of decimals.
      std::snprintf(printed, sizeof printed, "%.*g", decimals + 6, value);
      EXPECT_EQ(significantDigits(value, decimals + 6), printed);
    }
  }
}

TEST(DecimalText, IgnoresTheUsersLocale) {
  const CommaLocale comma;
  // Must come before the locale is put to use, as systems without such a locale yield null.
  if (comma.get() == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  const UsingLocale inComma(comma.get());
  EXPECT_EQ(fixedDecimals(1234.5, 2), "1234.50");
  EXPECT_EQ(significantDigits(1234.5, 9), "1234.5");
  const auto read = readDecimal("1234.5");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->value, 1234.5);
  // A reader that followed the locale would stop at the point, with length 4.
  EXPECT_EQ(read->length, 6u);
}

}  // namespace

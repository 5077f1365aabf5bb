#include "platform/number_text.h"

#include <array>
#include <charconv>

std::string fixedDecimals(double value, int decimals) {
  std::array<char, 400> buffer{};  // room for the largest double in fixed notation
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

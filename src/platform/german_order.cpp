#include "platform/german_order.h"

#include "platform/cp437.h"

namespace {

// The base letters of the code page 437 umlauts, and lower-case ASCII letters.
std::string_view baseOf(unsigned char c) {
  switch (c) {
    case 0x84:  // ä
    case 0x8E:  // Ä
      return "a";
    case 0x94:  // ö
    case 0x99:  // Ö
      return "o";
    case 0x81:  // ü
    case 0x9A:  // Ü
      return "u";
    case 0xE1:  // ß
      return "ss";
    default:
      return {};
  }
}

}  // namespace

std::string germanSortKey(std::string_view utf8Name) {
  std::string key;
  for (const char byte : cp437(utf8Name)) {
    const auto c = static_cast<unsigned char>(byte);
    if (const std::string_view base = baseOf(c); !base.empty()) {
      key += base;
    } else if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += byte;
    }
  }
  return key;
}

bool germanBefore(std::string_view a, std::string_view b) {
  // std::string compares its characters as unsigned bytes.
  const std::string keyA = germanSortKey(a), keyB = germanSortKey(b);
  if (keyA != keyB) return keyA < keyB;
  return std::string(a) < std::string(b);
}

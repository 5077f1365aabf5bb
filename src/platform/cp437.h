// Code page 437, the PC's character set: screen texts are single bytes of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point a code page 437 byte stands for.
char32_t unicodeOfCp437(std::uint8_t byte);

// The code page 437 byte of a code point; '?' when the code page has none.
std::uint8_t cp437OfUnicode(char32_t codePoint);

// UTF-8 text to code page 437 (malformed bytes become '?').
std::string cp437(std::string_view utf8);

// Code page 437 text to UTF-8.
std::string utf8FromCp437(std::string_view cp437Text);

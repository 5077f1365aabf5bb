/*
 * Formats numbers, strings and whole operation lines. The line builders put operands before the
 * operator, as PostScript's stack needs, and take their digits from psNumber and psInteger, so the
 * number format is set in one place.
 */
#include "postscript/postscript_text.h"

#include <array>
#include <charconv>

#include "text/decimal_text.h"

namespace {

bool printableAscii(unsigned char c) {
  return c >= 0x20 && c < 0x7f;
}

}  // namespace

std::string psNumber(double value) {
  return fixedDecimals(value, 6);
}

std::string psInteger(int value) {
  // Sixteen characters hold any 32-bit int, at most 11 with its sign, so the conversion result
  // goes unchecked.
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string psString(std::string_view text) {
  std::string out = "(";
  for (const char ch : text) {
    // Plain char may be signed; the range test and the shifts below need 0 to 255.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (printableAscii(c)) {
      out += ch;
    } else {
      out += '\\';
      // Always three digits, so that a digit following in the text is not read as part of the
      // escape: byte 0x81 gives \201.
      out += static_cast<char>('0' + (c >> 6));
      out += static_cast<char>('0' + ((c >> 3) & 7));
      out += static_cast<char>('0' + (c & 7));
    }
  }
  return out + ")";
}

std::string psPointLine(Gpoint p, std::string_view op) {
  return psNumber(p.x) + " " + psNumber(p.y) + " " + std::string(op) + "\n";
}

std::string psSetTransLine(double scaleX, double scaleY, double offsetX, double offsetY) {
  return psNumber(scaleX) + " " + psNumber(scaleY) + " " + psNumber(offsetX) + " " +
         psNumber(offsetY) + " SetTrans\n";
}

std::string psClipLines(const Glimit& clip) {
  // The empty operator leaves the first corner on the stack, so SetClip finds all four numbers.
  return psPointLine({clip.xmin, clip.ymin}, "") + psPointLine({clip.xmax, clip.ymax}, "SetClip");
}

std::string psColourRepLine(int index, const Gcobundl& rep) {
  // Appended to a string that starts with "[": GCC 12 takes a literal prepended to a
  // temporary string for an overlapping copy (-Wrestrict) in optimized builds.
  std::string line(1, '[');
  line += psNumber(rep.red) + " " + psNumber(rep.green) + " " + psNumber(rep.blue);
  return line + "] " + psInteger(index) + " ColorRep\n";
}

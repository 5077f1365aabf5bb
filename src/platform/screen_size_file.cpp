#include "platform/screen_size_file.h"

#include <cctype>
#include <string>

#include "files/file_start.h"
#include "files/replace_file.h"
#include "platform/file_lookup.h"
#include "text/decimal_text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileName = "scherm.afm";
// The two numbers and the white space around them stand well within this start of the
// file; what follows is not read.
constexpr std::size_t maxScreenSizeBytes = 4096;

// "%lf": white space, then the longest number in the C locale; nullopt when none starts there.
std::optional<double> scanNumber(const char*& at, const char* end) {
  while (at != end && std::isspace(static_cast<unsigned char>(*at)) != 0) ++at;
  const char* start = at != end && *at == '+' ? at + 1 : at;
  const auto number = readDecimal(std::string_view(start, static_cast<std::size_t>(end - start)));
  if (!number) return std::nullopt;
  at = start + number->length;
  return number->value;
}

}  // namespace

std::optional<ScreenSize> screenSizeOfText(std::string_view text) {
  const char* at = text.data();
  const char* end = text.data() + text.size();
  const auto width = scanNumber(at, end);
  const auto height = width ? scanNumber(at, end) : std::nullopt;
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return ScreenSize{*width, *height};
}

std::optional<ScreenSize> readScreenSize(const fs::path& dir) {
  const auto file = findFileAnyCase(dir, fileName);
  if (!file) return std::nullopt;
  const std::optional<std::string> text = readFileStart(*file, maxScreenSizeBytes);
  return text ? screenSizeOfText(*text) : std::nullopt;
}

bool writeScreenSize(const fs::path& dir, const ScreenSize& size, int* error) {
  return replaceFileWith(dir / fileName,
                         fixedDecimals(size.width, 6) + ' ' + fixedDecimals(size.height, 6) + '\n',
                         error);
}

bool isScreenShape(const ScreenSize& size) {
  const double aspect = size.height / size.width;
  return aspect >= 0.3 && aspect <= 3;
}

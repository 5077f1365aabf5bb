#include "platform/screen_size_file.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/file_lookup.h"
#include "text/decimal_text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileName = "scherm.afm";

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
  std::ifstream in(*file, std::ios::binary);
  return screenSizeOfText(
      std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

bool writeScreenSize(const fs::path& dir, const ScreenSize& size) {
  const fs::path temporary = dir / (std::string(fileName) + ".tmp");
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out << fixedDecimals(size.width, 6) << ' ' << fixedDecimals(size.height, 6) << '\n';
  out.close();
  std::error_code error;
  if (out) fs::rename(temporary, dir / fileName, error);
  if (out && !error) return true;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return false;
}

bool isScreenShape(const ScreenSize& size) {
  const double aspect = size.height / size.width;
  return aspect >= 0.3 && aspect <= 3;
}

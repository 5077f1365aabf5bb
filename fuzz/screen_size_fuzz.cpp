// Any scherm.afm either gives no size or two finite sizes greater than 0.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/screen_size_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto measured = screenSizeOfText({reinterpret_cast<const char*>(data), size});
  if (!measured) return 0;
  const bool sound = std::isfinite(measured->width) && std::isfinite(measured->height) &&
                     measured->width > 0 && measured->height > 0;
  if (!sound) std::abort();
  return 0;
}

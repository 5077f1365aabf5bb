// Any input either fails cleanly or reads to a solid whose written text reads back and
// rewrites to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/work_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  Solid solid, section;
  if (!readWorkText(text, solid, section)) return 0;
  const std::string written = workFileText(solid, section, true);
  Solid again, againSection;
  if (!readWorkText(written, again, againSection)) std::abort();
  if (workFileText(again, againSection, true) != written) std::abort();
  return 0;
}

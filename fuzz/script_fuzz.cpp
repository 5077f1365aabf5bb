// Any script either names the line it cannot read or gives events that name their line
// and hold what their kind needs, points on finite coordinates.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  const ScriptParse parse = parseScript(text);
  if (!parse.error.empty()) {
    if (parse.error.rfind("vistrano: script line ", 0) != 0 || !parse.script.events.empty()) {
      std::abort();
    }
    return 0;
  }
  int line = 0;
  for (const ScriptEvent& event : parse.script.events) {
    if (event.line < line || event.line < 1) std::abort();
    line = event.line;
    if (event.transform < 0 || event.transform > 20) std::abort();
    if (event.action == ScriptAction::snapshot && event.file.empty()) std::abort();
    if (event.action == ScriptAction::click && event.button != 1 && event.button != 2) std::abort();
    if (!std::isfinite(event.point.x) || !std::isfinite(event.point.y)) std::abort();
    if (!std::isfinite(event.to.x) || !std::isfinite(event.to.y)) std::abort();
    if (event.repeats < 0 || event.repeats > 1000 || std::abs(event.notches) > 1000) std::abort();
  }
  return 0;
}

/*
 * Picks the display from the environment: a named script is read and parsed whole before a
 * ScriptDisplay takes it over, otherwise a window is opened. A script that fails does not fall
 * back to a window; its error comes back with a null display.
 */
#include "platform/open_display.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/script.h"
#include "platform/script_display.h"
#include "platform/window_display.h"

namespace {

DisplayChoice openScript(const char* path) {
  // A directory opens as a stream that reads nothing: it is no script, not an empty one.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return {nullptr, std::string("vistrano: cannot read the script ") + path};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // This catches a failed open. An empty file sets the fail bit on text, not on in, and so still
  // reaches parseScript.
  if (!in) return {nullptr, std::string("vistrano: cannot read the script ") + path};
  ScriptParse parse = parseScript(text.str());
  if (!parse.error.empty()) return {nullptr, parse.error};
  return {std::make_unique<ScriptDisplay>(std::move(parse.script)), {}};
}

}  // namespace

DisplayChoice openDisplay() {
  if (const char* script = std::getenv("VISTRANO_SCRIPT"); script != nullptr && *script != 0) {
    return openScript(script);
  }
  const char* mouse = std::getenv("VISTRANO_MOUSE");
  const bool mouseOn = mouse == nullptr || std::string_view(mouse) != "off";
  std::string error;
  std::unique_ptr<Display> window = WindowDisplay::open(mouseOn, error);
  return {std::move(window), error};
}

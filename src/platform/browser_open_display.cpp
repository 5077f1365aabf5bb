// Choosing the display in a web page: always the page's canvas. The page sets
// VISTRANO_MOUSE=off for a run without a mouse, as the window's environment can.
#include <cstdlib>
#include <string_view>

#include "platform/browser_display.h"
#include "platform/open_display.h"

DisplayChoice openDisplay() {
  const char* mouse = std::getenv("VISTRANO_MOUSE");
  const bool mouseOn = mouse == nullptr || std::string_view(mouse) != "off";
  return {std::make_unique<BrowserDisplay>(mouseOn), {}};
}

/*
 * Keeps the program's keyboard queue and mouse state, which the display fills. Functions that ask
 * for input let the display poll first, so waiting events can come in before the answer is given.
 * The position is held within the current mouse range, and time and waiting are left to the
 * display.
 */
#include "platform/platform.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int mouseButtons = 2;

// std::clamp needs min <= max, which the range setters ensure by swapping first.
void clampMouse(Platform& platform) {
  MouseState& mouse = platform.mouse;
  mouse.x = std::clamp(mouse.x, mouse.xmin, mouse.xmax);
  mouse.y = std::clamp(mouse.y, mouse.ymin, mouse.ymax);
}

}  // namespace

void pushKey(Platform& platform, KeyPress press) {
  std::deque<KeyPress>& keyboard = platform.keyboard;
  // At most one auto-repeat waits at a time, whichever key it is from, so a held key cannot pile
  // up input; ordinary presses are always queued.
  if (press.repeat &&
      std::any_of(keyboard.begin(), keyboard.end(), [](KeyPress k) { return k.repeat; })) {
    return;
  }
  keyboard.push_back(press);
}

bool keyWaiting(Platform& platform) {
  platform.display->poll(platform);
  return !platform.keyboard.empty();
}

// A wait can end without a key, for instance after a mouse move, hence the loop.
KeyPress takeKey(Platform& platform) {
  while (!keyWaiting(platform)) waitForInput(platform);
  const KeyPress press = platform.keyboard.front();
  platform.keyboard.pop_front();
  return press;
}

void flushKeys(Platform& platform) {
  // Polling first lets keys the display still holds reach the queue, to be cleared with the rest.
  platform.display->poll(platform);
  platform.keyboard.clear();
}

int mouseReset(Platform& platform) {
  if (!platform.display->mouseInstalled()) return 0;
  MouseState& mouse = platform.mouse;
  mouse.xmin = 0;
  // The limits are inclusive: a width of 640 gives 0 to 639, with the mouse starting at 320.
  mouse.xmax = platform.screen.width - 1;
  mouse.ymin = 0;
  mouse.ymax = platform.screen.height - 1;
  mouse.x = platform.screen.width / 2;
  mouse.y = platform.screen.height / 2;
  return mouseButtons;
}

MouseState mouseStatus(Platform& platform) {
  platform.display->poll(platform);
  return platform.mouse;
}

void mouseSetPosition(Platform& platform, int x, int y) {
  MouseState& mouse = platform.mouse;
  mouse.x = std::clamp(x, mouse.xmin, mouse.xmax);
  mouse.y = std::clamp(y, mouse.ymin, mouse.ymax);
}

// The driver accepts the limits in either order.
void mouseSetRangeX(Platform& platform, int min, int max) {
  if (min > max) std::swap(min, max);
  platform.mouse.xmin = min;
  platform.mouse.xmax = max;
  clampMouse(platform);
}

void mouseSetRangeY(Platform& platform, int min, int max) {
  if (min > max) std::swap(min, max);
  platform.mouse.ymin = min;
  platform.mouse.ymax = max;
  clampMouse(platform);
}

int mouseTakePresses(Platform& platform) {
  platform.display->poll(platform);
  // Fetching clears the bits, so a press is reported once; several buttons may be combined in one
  // result.
  return std::exchange(platform.mouse.pressed, 0);
}

int mouseTakeWheelNotch(Platform& platform) {
  platform.display->poll(platform);
  int& wheel = platform.mouse.wheel;
  // One notch per call, towards zero: 3 returns 1 and leaves 2, -2 returns -1 and leaves -1.
  const int notch = wheel > 0 ? 1 : (wheel < 0 ? -1 : 0);
  wheel -= notch;
  return notch;
}

std::uint32_t clockMs(Platform& platform) {
  return platform.display->clockMs();
}

void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) {
  platform.display->waitForInput(platform, deadline);
}

// The clock may wrap round: the time left is the difference, taken as signed.
void Display::letTimePass(Platform& platform, std::uint32_t deadline) {
  while (static_cast<std::int32_t>(deadline - clockMs()) > 0) waitForInput(platform, deadline);
}

void pauseKeepingKeys(Platform& platform, std::uint32_t ms) {
  // The sum may wrap past 32 bits, which letTimePass allows for. Keys arriving meanwhile stay
  // queued.
  platform.display->letTimePass(platform, clockMs(platform) + ms);
}

void ringBell(Platform& platform) {
  std::fputc('\a', stdout);
  // Without the flush the bell could sit in the output buffer and sound late.
  std::fflush(stdout);
  traceLine(platform, "bell");
}

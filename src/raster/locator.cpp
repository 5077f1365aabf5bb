#include "raster/locator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/platform.h"
#include "raster/locator_echo.h"

namespace {

constexpr int chosen = 0;
constexpr int cancelled = 1;
constexpr std::int64_t repeatWindowMs = 333;
constexpr int maxStep = 10;
constexpr int digitSteps = 10;
constexpr int rightButton = 2;
constexpr int returnKey = 13;
constexpr int escKey = 27;

struct Limits {
  int xlo = 0, xhi = 0, ylo = 0, yhi = 0;
};

// Toward zero, held within a band far wider than any screen: a point far off it (or not
// a number) stays a pixel, and a rubber line to it a line of bounded length.
int truncated(double value) {
  constexpr double far = 1 << 15;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::trunc(std::clamp(value, -far, far)));
}

// The echo area (metres) in pixels, with the device scale of the screen workstation (the
// display surface spans the raster from its first pixel to its last stroke), kept on the
// screen so that the cursor stays visible and every point it gives lies on the screen.
Limits limitsOf(const Platform& platform, const Glimit& area) {
  const ScreenMapping& mapping = platform.mapping;
  const int lastColumn = platform.screen.width - 1;
  const int lastRow = platform.screen.height - 1;
  const int lastStroke = mapping.pixelScale - 1;
  const auto column = [&](double metres) {
    return truncated(metres / mapping.displayX * (lastColumn - lastStroke));
  };
  const auto row = [&](double metres) {
    return truncated(metres / mapping.displayY * (lastRow - lastStroke));
  };
  return Limits{std::max(0, column(area.xmin)), std::min(lastColumn, column(area.xmax)),
                std::max(0, row(area.ymin)), std::min(lastRow, row(area.ymax))};
}

// `step` and the digit keys' ten count in pixels of a 640-column screen: `scale` pixels each.
void moveCursor(PixelPoint& cursor, int key, int baseStep, int scale, const Limits& limits) {
  const int step = baseStep * scale;
  const int digitStep = digitSteps * scale;
  switch (key) {
    case 'H':
    case 'A':
    case 'k':
      cursor.y = std::min(cursor.y + step, limits.yhi);
      break;
    case 'P':
    case 'B':
    case 'j':
      cursor.y = std::max(cursor.y - step, limits.ylo);
      break;
    case 'K':
    case 'D':
    case 'h':
      cursor.x = std::max(cursor.x - step, limits.xlo);
      break;
    case 'M':
    case 'C':
    case 'l':
      cursor.x = std::min(cursor.x + step, limits.xhi);
      break;
    case '8':
      cursor.y = std::min(cursor.y + digitStep, limits.yhi);
      break;
    case '2':
      cursor.y = std::max(cursor.y - digitStep, limits.ylo);
      break;
    case '4':
      cursor.x = std::max(cursor.x - digitStep, limits.xlo);
      break;
    case '6':
      cursor.x = std::min(cursor.x + digitStep, limits.xhi);
      break;
    default:
      break;
  }
}

// A key held down (the same key again within the repeat window) moves one step further
// each time, up to ten.
struct KeySteps {
  int step = 1;
  int previousKey = -1;
  std::uint32_t previousTime = 0;

  int next(int key, std::uint32_t now) {
    const std::int64_t elapsed = std::int64_t{now} - std::int64_t{previousTime};
    step = key == previousKey && elapsed < repeatWindowMs ? std::min(step + 1, maxStep) : 1;
    previousKey = key;
    previousTime = now;
    return step;
  }
};

// The key of the PC keyboard buffer as the locator reads it: an extended key by its scan
// code.
int locatorKey(const KeyPress& press) {
  return press.code == 0 ? press.scan : press.code;
}

// The cursor keys.
int keyboardLoop(Platform& platform, LocatorState& state, bool keep, PixelPoint& cursor,
                 const Echo& echo, const Limits& limits) {
  state.mouseResetPending = true;
  if (keep) cursor = {state.lastCursorX, state.lastCursorY};
  KeySteps steps;
  while (true) {
    drawEcho(platform.screen, echo, cursor);
    const int key = locatorKey(takeKey(platform));
    drawEcho(platform.screen, echo, cursor);
    const int step = steps.next(key, clockMs(platform));
    if (key == returnKey || key == escKey) {
      state.lastCursorX = cursor.x;
      state.lastCursorY = cursor.y;
      return key == escKey ? cancelled : chosen;
    }
    moveCursor(cursor, key, step, platform.mapping.pixelScale, limits);
  }
}

// A key or a turn of the wheel that ends the request; turns that end nothing are dropped.
bool endedByKeyOrWheel(Platform& platform, const Glocrec& record) {
  if (record.endOnKey && !platform.keyboard.empty()) return true;
  if (record.endOnWheel) return platform.mouse.wheel != 0;
  platform.mouse.wheel = 0;
  return false;
}

// What the mouse loop waits for: the mouse moved or a button went down, a key to steer by,
// or the end of the request by a key or the wheel.
struct MouseInput {
  enum Kind { mouse, key, ended } kind = mouse;
  MouseState state;
};

MouseInput nextMouse(Platform& platform, PixelPoint cursor, int maxRow, const Glocrec& record) {
  while (true) {
    const MouseState mouse = mouseStatus(platform);
    if (endedByKeyOrWheel(platform, record)) return {MouseInput::ended, mouse};
    if (record.steerByKeys && !platform.keyboard.empty()) return {MouseInput::key, mouse};
    if (mouse.buttons != 0 || mouse.x != cursor.x || mouse.y != maxRow - cursor.y) {
      return {MouseInput::mouse, mouse};
    }
    waitForInput(platform);
  }
}

// The mouse moves the cursor, a button ends the request (the right one cancelling it);
// keys steer as in the keyboard loop when the request says so, and the mouse driver's
// cursor follows them.
int mouseLoop(Platform& platform, const Glocrec& record, PixelPoint& cursor, const Echo& echo,
              const Limits& limits) {
  const int maxRow = platform.screen.height - 1;
  mouseSetRangeX(platform, limits.xlo, limits.xhi);
  mouseSetRangeY(platform, maxRow - limits.ylo, maxRow - limits.yhi);
  if (!record.keepCursorPosition) mouseSetPosition(platform, cursor.x, maxRow - cursor.y);
  KeySteps steps;
  while (true) {
    drawEcho(platform.screen, echo, cursor);
    const MouseInput input = nextMouse(platform, cursor, maxRow, record);
    drawEcho(platform.screen, echo, cursor);
    if (input.kind == MouseInput::ended) return cancelled;
    if (input.kind == MouseInput::key) {
      const int key = locatorKey(takeKey(platform));
      const int step = steps.next(key, clockMs(platform));
      if (key == returnKey || key == escKey) return key == escKey ? cancelled : chosen;
      moveCursor(cursor, key, step, platform.mapping.pixelScale, limits);
      mouseSetPosition(platform, cursor.x, maxRow - cursor.y);
      continue;
    }
    cursor = {input.state.x, maxRow - input.state.y};
    if (input.state.buttons != 0) {
      return (input.state.buttons & rightButton) != 0 ? cancelled : chosen;
    }
  }
}

// With keepCursorPosition the cursor starts where the last request ended, not at the anchor.
int trackCursor(Platform& platform, LocatorState& state, const Glocrec& record, PixelPoint& cursor,
                const Echo& echo, const Limits& limits) {
  if (state.mouseResetPending) {
    state.mouseFound = mouseReset(platform) != 0;
    state.mouseResetPending = false;
  }
  if (!state.mouseFound) {
    return keyboardLoop(platform, state, record.keepCursorPosition, cursor, echo, limits);
  }
  return mouseLoop(platform, record, cursor, echo, limits);
}

}  // namespace

std::optional<Gpoint> requestLocator(Platform& platform, LocatorState& state,
                                     const LocatorRequest& request) {
  if (request.pet < 1 || request.pet > 5) return std::nullopt;
  const ScreenMapping& mapping = platform.mapping;
  const PixelPoint anchor{truncated(mapping.scaleX * request.initial.x + mapping.offsetX),
                          truncated(mapping.scaleY * request.initial.y + mapping.offsetY)};
  // The tracking cross's vertical bar is as long as its horizontal one looks.
  const int scale = mapping.pixelScale;
  const Echo echo{echoKindOf(request.pet), anchor,
                  truncated(8 * scale * mapping.scaleY / mapping.scaleX), scale};
  PixelPoint cursor = anchor;
  if (trackCursor(platform, state, request.record, cursor, echo,
                  limitsOf(platform, request.echoArea)) == cancelled) {
    return std::nullopt;
  }
  return Gpoint{(cursor.x - mapping.offsetX + 0.5) / mapping.scaleX,
                (cursor.y - mapping.offsetY + 0.5) / mapping.scaleY};
}

LocatorState& screenLocatorState(Platform& platform) {
  return platform.locator;
}

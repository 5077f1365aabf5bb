#include "platform/script_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/png_snapshot.h"
#include "platform/world_pixel.h"

namespace {

constexpr std::uint64_t stallMs = 10 * 60 * 1000;

std::string lineNamed(const ScriptEvent& event) {
  return "script line " + std::to_string(event.line);
}

}  // namespace

void ScriptDisplay::waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) {
  if (takeEvent(platform, deadline)) {
    idleMs_ = 0;
    return;
  }
  // The next line waits for a wait without a deadline: the clock runs to this one.
  const std::int64_t left = std::int64_t{*deadline} - std::int64_t{now_};
  if (left <= 0) return;
  now_ = *deadline;
  idleMs_ += static_cast<std::uint64_t>(left);
  if (idleMs_ > stallMs) {
    throw ScriptStopped{"vistrano: the program did not take " + lineNamed(script_.events[next_]) +
                        " in ten minutes of waiting"};
  }
}

void ScriptDisplay::letTimePass(Platform&, std::uint32_t deadline) {
  if (static_cast<std::int32_t>(deadline - now_) > 0) now_ = deadline;
}

bool ScriptDisplay::takeEvent(Platform& platform, std::optional<std::uint32_t> deadline) {
  if (releasing_ != 0) {
    platform.mouse.buttons &= ~releasing_;
    releasing_ = 0;
    return true;
  }
  takeSnapshots(platform.screen);
  if (next_ == script_.events.size()) throw ShutdownRequest{};
  const ScriptEvent& event = script_.events[next_];
  switch (event.action) {
    case ScriptAction::key:
      pushKey(platform, event.key);
      for (int repeat = 0; repeat < event.repeats; ++repeat) {
        pushKey(platform, KeyPress{event.key.code, event.key.scan, true});
      }
      break;
    case ScriptAction::wait: {
      const std::uint32_t passed = passTime(event, deadline);
      if (waited_ < event.ms) return passed > 0;
      break;
    }
    case ScriptAction::click:
      if (deadline && !platform.watchingPresses) return false;
      moveMouse(platform, event, event.point);
      platform.mouse.buttons |= event.button;
      platform.mouse.pressed |= event.button;
      releasing_ = event.button;
      break;
    case ScriptAction::move:
    case ScriptAction::wheel:
      if (deadline) return false;
      moveMouse(platform, event, event.point);
      if (event.action == ScriptAction::wheel) platform.mouse.wheel += event.notches;
      break;
    case ScriptAction::drag:
      if (deadline) return false;
      if (dragStep(platform, event)) return true;
      break;
    case ScriptAction::close:
      advance();
      throw ShutdownRequest{true};
    case ScriptAction::snapshot:
      break;
  }
  advance();
  return true;
}

// Snapshots are taken on the way to the next event.
void ScriptDisplay::takeSnapshots(const Framebuffer& screen) {
  while (next_ < script_.events.size() && script_.events[next_].action == ScriptAction::snapshot) {
    const ScriptEvent& event = script_.events[next_];
    if (!writePngSnapshot(screen, event.file)) {
      throw ScriptStopped{"vistrano: " + lineNamed(event) + ": cannot write " + event.file};
    }
    advance();
  }
}

// A wait line lets its time pass, in pieces when the program waits with a deadline.
std::uint32_t ScriptDisplay::passTime(const ScriptEvent& event,
                                      std::optional<std::uint32_t> deadline) {
  std::uint32_t step = event.ms - waited_;
  if (deadline) {
    const std::int64_t left = std::int64_t{*deadline} - std::int64_t{now_};
    step = static_cast<std::uint32_t>(std::clamp<std::int64_t>(left, 0, step));
  }
  now_ += step;
  waited_ += step;
  return step;
}

void ScriptDisplay::advance() {
  ++next_;
  waited_ = 0;
}

// One step of a drag: the press at its start, a move by one pixel along the longer axis,
// or the release at its end; true while steps are left.
bool ScriptDisplay::dragStep(Platform& platform, const ScriptEvent& event) {
  const ScreenPixel from = pixelOf(platform, event, event.point);
  const ScreenPixel to = pixelOf(platform, event, event.to);
  const int steps = static_cast<int>(std::max(std::abs(std::round(to.column - from.column)),
                                              std::abs(std::round(to.row - from.row))));
  MouseState& mouse = platform.mouse;
  const int step = dragStep_++;
  if (step == 0) {
    moveMouse(platform, event, event.point);
    mouse.buttons |= 1;
    mouse.pressed |= 1;
    return true;
  }
  if (step <= steps) {
    const double t = static_cast<double>(step) / steps;
    placeMouse(platform,
               {from.column + t * (to.column - from.column), from.row + t * (to.row - from.row)});
    return true;
  }
  mouse.buttons &= ~1;
  dragStep_ = 0;
  return false;
}

ScreenPixel ScriptDisplay::pixelOf(const Platform& platform, const ScriptEvent& event,
                                   Gpoint point) const {
  const std::optional<ScreenPixel> pixel = pixelOfWorldPoint(platform, event.transform, point);
  if (!pixel) {
    throw ScriptStopped{"vistrano: " + lineNamed(event) + ": no transformation " +
                        std::to_string(event.transform)};
  }
  return *pixel;
}

// The mouse goes to the pixel of the world point; its rows count downwards.
void ScriptDisplay::moveMouse(Platform& platform, const ScriptEvent& event, Gpoint point) const {
  placeMouse(platform, pixelOf(platform, event, point));
}

// Clamped before the conversion: a point far off the screen is no integer of the screen.
void ScriptDisplay::placeMouse(Platform& platform, ScreenPixel pixel) {
  MouseState& mouse = platform.mouse;
  mouse.x = static_cast<int>(
      std::clamp(pixel.column, static_cast<double>(mouse.xmin), static_cast<double>(mouse.xmax)));
  mouse.y = static_cast<int>(
      std::clamp(pixel.row, static_cast<double>(mouse.ymin), static_cast<double>(mouse.ymax)));
}

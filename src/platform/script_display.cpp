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
      platform.keyboard.push_back(event.key);
      break;
    case ScriptAction::wait: {
      const std::uint32_t passed = passTime(event, deadline);
      if (waited_ < event.ms) return passed > 0;
      break;
    }
    case ScriptAction::move:
    case ScriptAction::click:
      if (deadline) return false;
      moveMouse(platform, event);
      if (event.action == ScriptAction::click) {
        platform.mouse.buttons |= event.button;
        releasing_ = event.button;
      }
      break;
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

// The mouse goes to the pixel of the world point; its rows count downwards.
void ScriptDisplay::moveMouse(Platform& platform, const ScriptEvent& event) const {
  const std::optional<ScreenPixel> pixel =
      pixelOfWorldPoint(platform, event.transform, event.point);
  if (!pixel) {
    throw ScriptStopped{"vistrano: " + lineNamed(event) + ": no transformation " +
                        std::to_string(event.transform)};
  }
  // Clamped before the conversion: a point far off the screen is no integer of the screen.
  MouseState& mouse = platform.mouse;
  mouse.x = static_cast<int>(
      std::clamp(pixel->column, static_cast<double>(mouse.xmin), static_cast<double>(mouse.xmax)));
  mouse.y = static_cast<int>(
      std::clamp(pixel->row, static_cast<double>(mouse.ymin), static_cast<double>(mouse.ymax)));
}

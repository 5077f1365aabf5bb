// The headless display: input comes from a script, the clock is virtual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/platform.h"
#include "platform/script.h"
#include "platform/world_pixel.h"

class ScriptDisplay : public Display {
 public:
  explicit ScriptDisplay(Script script) : script_(std::move(script)) {}

  void poll(Platform&) override {}
  // Without a deadline: takes the next event. With one: lets the clock run to it, taking
  // keys and the time of wait lines on the way; clicks, moves, the wheel and drags are
  // left for a wait without a deadline. Throws ShutdownRequest when the script is used up
  // or closes the window, ScriptStopped
  // when the program has not taken a line for ten minutes of timed waits.
  void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) override;
  // The clock runs to the deadline; the script's lines wait for the waits that follow.
  void letTimePass(Platform& platform, std::uint32_t deadline) override;
  std::uint32_t clockMs() const override { return now_; }
  bool mouseInstalled() const override { return script_.mouse; }

 private:
  // Takes the next event; false when it has to wait for a wait without a deadline.
  bool takeEvent(Platform& platform, std::optional<std::uint32_t> deadline);
  void takeSnapshots(const Framebuffer& screen);
  std::uint32_t passTime(const ScriptEvent& event, std::optional<std::uint32_t> deadline);
  void advance();
  bool dragStep(Platform& platform, const ScriptEvent& event);
  ScreenPixel pixelOf(const Platform& platform, const ScriptEvent& event, Gpoint point) const;
  void moveMouse(Platform& platform, const ScriptEvent& event, Gpoint point) const;
  static void placeMouse(Platform& platform, ScreenPixel pixel);

  Script script_;
  std::size_t next_ = 0;
  std::uint32_t waited_ = 0;  // ms of the next event's wait already passed
  int releasing_ = 0;         // button of the last click, released as the next event
  int dragStep_ = 0;          // the next step of the drag in progress
  std::uint32_t now_ = 0;
  std::uint64_t idleMs_ = 0;  // time in timed waits since the last event was taken
};

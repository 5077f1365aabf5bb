// The display in a web page: the screen on the page's canvas, keys and mouse from the
// page's events. Its waits yield to the browser (the build uses emscripten's ASYNCIFY).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/browser_canvas.h"
#include "platform/platform.h"
#include "platform/world_pixel.h"

class BrowserDisplay : public Display {
 public:
  explicit BrowserDisplay(bool mouse);
  ~BrowserDisplay() override;
  BrowserDisplay(const BrowserDisplay&) = delete;
  BrowserDisplay& operator=(const BrowserDisplay&) = delete;

  void poll(Platform& platform) override;
  // Shows the screen when it changed, then gives the browser the time until the next
  // event or the deadline.
  void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) override;
  std::uint32_t clockMs() const override;
  bool mouseInstalled() const override { return mouse_; }

  // The screen pixel of a world point, as a script's click finds it; nullopt before the
  // program first waited or without that transformation. The page's tests click there.
  std::optional<ScreenPixel> pixelOf(int transform, Gpoint point) const;
  // Whether leaving the page now would lose changed work; false before the first wait.
  bool workUnsaved() const;

 private:
  void present(const Platform& platform);
  // Takes the page's events in up to the first button press; true when it stopped there.
  bool takeWaitingEvents(Platform& platform);
  // Takes one event in; true for a button press, which the program must see before the
  // events after it.
  bool handle(Platform& platform, const BrowserEvent& event);

  bool mouse_;
  const Platform* platform_ = nullptr;  // the program's, from its first wait on
  int roomWidth_ = 640;                 // the page's room for the canvas, in device pixels
  int roomHeight_ = 480;
  std::optional<std::uint64_t> shownChanges_;  // none: the canvas must be drawn again
  bool pressWaiting_ = false;  // a wait took a press in: the next poll leaves the queue alone
};

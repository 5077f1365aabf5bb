// The display in a window (SDL2): the screen scaled into a resizable window, keys as PC
// key codes, the mouse in screen pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/frame_fit.h"
#include "platform/platform.h"

class WindowDisplay : public Display {
 public:
  // nullptr and the reason in `error` when there is no display to open a window on.
  static std::unique_ptr<WindowDisplay> open(bool mouse, std::string& error);
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void poll(Platform& platform) override;
  // Shows the screen when it changed, then waits for an event or the deadline.
  void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) override;
  std::uint32_t clockMs() const override { return SDL_GetTicks(); }
  bool mouseInstalled() const override { return mouse_; }

 private:
  explicit WindowDisplay(bool mouse) : mouse_(mouse) {}
  void present(const Framebuffer& screen);
  void openWindow(const Framebuffer& screen);
  void fillTexture(const Framebuffer& screen);
  FrameRect frame(const Framebuffer& screen) const;
  // Takes one event in; true for a button press, which the program must see before the
  // events after it (a quick click would otherwise be over before anyone looked).
  bool handle(Platform& platform, const SDL_Event& event);
  // Takes the queued events in up to the first button press; true when it stopped there.
  bool takeWaitingEvents(Platform& platform);
  void keyDown(Platform& platform, const SDL_KeyboardEvent& key);
  void textInput(Platform& platform, const char* utf8);
  void mouseAt(Platform& platform, int windowX, int windowY);

  struct WindowCloser {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };
  struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };
  struct TextureCloser {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  bool mouse_;
  double shape_ = 0.75;  // display height / width of the screen shown
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  std::unique_ptr<SDL_Texture, TextureCloser> texture_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::optional<std::uint64_t> shownChanges_;  // none: the window must be drawn again
  bool pressWaiting_ = false;  // a wait took a press in: the next poll leaves the queue alone
  bool repeating_ = false;     // the last key went down by auto-repeat: so does its text
};

/*
 * Shows the program's framebuffer in an SDL window and turns SDL events into key presses and mouse
 * state on the Platform. waitForInput redraws when the screen's change counter differs from the
 * one last drawn, then blocks for an event and drains the queue through handle, stopping at a
 * button press; the poll after it leaves the queue alone once so that the press can be seen.
 * Window, renderer and texture are created while drawing, because they need the framebuffer's
 * size. SDL is started by open before an object exists and shut down by the destructor.
 */
#include "platform/window_display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/cp437.h"
#include "platform/library_allocations.h"

namespace {

constexpr std::uint8_t altP = 0x19;

// Scan codes of the extended keys; 0 for every other key.
std::uint8_t extendedScan(SDL_Keycode key) {
  // SDL numbers F1 to F10 consecutively, as the scan codes are: F1 gives 0x3B, F10 gives 0x3B + 9
  // = 0x44. F11 and F12 fall through to 0.
  if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<std::uint8_t>(0x3B + (key - SDLK_F1));
  switch (key) {
    case SDLK_HOME:
      return 0x47;
    case SDLK_UP:
      return 0x48;
    case SDLK_PAGEUP:
      return 0x49;
    case SDLK_LEFT:
      return 0x4B;
    case SDLK_RIGHT:
      return 0x4D;
    case SDLK_END:
      return 0x4F;
    case SDLK_DOWN:
      return 0x50;
    case SDLK_PAGEDOWN:
      return 0x51;
    default:
      return 0;
  }
}

// Keys that type a control character rather than text.
std::uint8_t controlCode(SDL_Keycode key, Uint16 mod) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    default:
      break;
  }
  // Ctrl with a letter gives its place in the alphabet: Ctrl+A is 1, Ctrl+C is 3, Ctrl+Z is 26.
  if ((mod & KMOD_CTRL) != 0 && key >= SDLK_a && key <= SDLK_z) {
    return static_cast<std::uint8_t>(key - SDLK_a + 1);
  }
  return 0;
}

// The next event: waits at most timeoutMs, or without end when it is negative.
bool nextEvent(SDL_Event& event, int timeoutMs) {
  [[maybe_unused]] const LibraryAllocations ignored;
  if (timeoutMs < 0) return SDL_WaitEvent(&event) != 0;
  // A timeout of 0 only looks at the queue, which lets takeWaitingEvents empty it without
  // blocking.
  return SDL_WaitEventTimeout(&event, timeoutMs) != 0;
}

bool leftAltHeld() {
  return (SDL_GetModState() & KMOD_LALT) != 0;
}

// Bits of MouseState: left 1, right 2. Other buttons give 0, so setting or clearing them changes
// nothing.
int buttonBit(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return 1;
  if (button == SDL_BUTTON_RIGHT) return 2;
  return 0;
}

// The buttons held down now. A button let go while another window had the focus sends
// its release there, and SDL keeps it down: the window system itself is asked.
int buttonsHeld() {
  const Uint32 state = SDL_GetGlobalMouseState(nullptr, nullptr);
  return ((state & SDL_BUTTON_LMASK) != 0 ? 1 : 0) | ((state & SDL_BUTTON_RMASK) != 0 ? 2 : 0);
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::open(bool mouse, std::string& error) {
  [[maybe_unused]] const LibraryAllocations ignored;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("vistrano: no display to open a window on (") + SDL_GetError() +
            "); set VISTRANO_SCRIPT to run from a script";
    return nullptr;
  }
  // Without a desktop SDL falls back to drivers that show nothing: no window then.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    // No object exists yet whose destructor would shut SDL down.
    SDL_Quit();
    error = "vistrano: no display to open a window on; set VISTRANO_SCRIPT to run from a script";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the window is one event: SDL would follow it with a quit, which would end
  // the question about unsaved work that the close has just opened.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  return std::unique_ptr<WindowDisplay>(new WindowDisplay(mouse));
}

WindowDisplay::~WindowDisplay() {
  // The renderer owns the texture and draws into the window, so they go in this order. Left to the
  // members' own destructors, they would be destroyed only after SDL_Quit.
  texture_.reset();
  renderer_.reset();
  window_.reset();
  SDL_Quit();
}

void WindowDisplay::poll(Platform& platform) {
  if (pressWaiting_) {
    pressWaiting_ = false;
    return;
  }
  takeWaitingEvents(platform);
}

bool WindowDisplay::takeWaitingEvents(Platform& platform) {
  SDL_Event event;
  while (nextEvent(event, 0)) {
    if (handle(platform, event)) return true;
  }
  return false;
}

void WindowDisplay::waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) {
  // Set before drawing, since openWindow and frame both fit the picture to this shape.
  shape_ = platform.mapping.displayY / platform.mapping.displayX;
  if (!shownChanges_ || *shownChanges_ != platform.screen.changes) present(platform.screen);
  int timeoutMs = -1;
  if (deadline) {
    // Signed 64-bit arithmetic lets a deadline already past come out negative: 1000 at tick 1200
    // gives -200, which becomes a timeout of 0.
    const std::int64_t left = std::int64_t{*deadline} - std::int64_t{SDL_GetTicks()};
    timeoutMs = static_cast<int>(std::max<std::int64_t>(left, 0));
  }
  SDL_Event event;
  if (nextEvent(event, timeoutMs)) {
    // When the first event is itself a press, the short circuit leaves the rest of the queue
    // untouched.
    pressWaiting_ = handle(platform, event) || takeWaitingEvents(platform);
  }
}

void WindowDisplay::openWindow(const Framebuffer& screen) {
  SDL_Rect usable{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &usable);
  const FrameRect size = windowSize(usable.w, usable.h, screen.width, screen.height, shape_);
  window_.reset(SDL_CreateWindow("Vistrano", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.width, size.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // Without a window present draws nothing, and its next call tries to open one again.
  if (!window_) return;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  // Makes SDL send the SDL_TEXTINPUT events that textInput depends on.
  SDL_StartTextInput();
}

void WindowDisplay::fillTexture(const Framebuffer& screen) {
  if (!texture_ || textureWidth_ != screen.width || textureHeight_ != screen.height) {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, screen.width, screen.height));
    textureWidth_ = screen.width;
    textureHeight_ = screen.height;
  }
  void* memory = nullptr;
  int pitch = 0;
  if (!texture_ || SDL_LockTexture(texture_.get(), nullptr, &memory, &pitch) != 0) return;
  // The renderers' own pixel format, so that nothing converts the frame again.
  std::array<std::uint32_t, 256> colours;
  // The palette is resolved once per frame, so each pixel costs only a table lookup. Red 255,
  // green 128, blue 0 becomes 0xFF8000.
  for (int index = 0; index < 256; ++index) {
    const Rgb c = shownColour(screen, static_cast<std::uint8_t>(index));
    colours[index] = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | std::uint32_t{c.b};
  }
  auto* rows = static_cast<std::uint8_t*>(memory);
  for (int y = 0; y < screen.height; ++y) {
    // The pitch is in bytes and may exceed four times the width, so each texture row is found from
    // it; framebuffer rows are packed without gaps.
    auto* out = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch);
    const std::uint8_t* in = screen.pixels.data() + static_cast<std::ptrdiff_t>(y) * screen.width;
    for (int x = 0; x < screen.width; ++x) out[x] = colours[in[x]];
  }
  SDL_UnlockTexture(texture_.get());
}

// Used for both drawing and mouse positions, so that a click lands on the pixel the user sees. The
// size is in output pixels, which can outnumber window units on a high-density display.
FrameRect WindowDisplay::frame(const Framebuffer& screen) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return fitFrame(width, height, screen.width, screen.height, shape_);
}

void WindowDisplay::present(const Framebuffer& screen) {
  [[maybe_unused]] const LibraryAllocations ignored;
  if (screen.width <= 0 || screen.height <= 0) return;
  if (!window_) openWindow(screen);
  if (!renderer_) return;
  fillTexture(screen);
  const FrameRect rect = frame(screen);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
  SDL_RenderPresent(renderer_.get());
  // Recorded only after drawing: the early returns above leave it alone, so a later wait tries
  // again.
  shownChanges_ = screen.changes;
}

bool WindowDisplay::handle(Platform& platform, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      throw ShutdownRequest{true};
    case SDL_WINDOWEVENT:
      // The exception leaves through poll or waitForInput; events queued behind this one stay
      // there.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ShutdownRequest{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          event.window.event == SDL_WINDOWEVENT_ENTER) {
        // The mask can only clear bits: with 3 recorded and 1 really held, 1 remains. A button
        // pressed elsewhere is not added.
        platform.mouse.buttons &= buttonsHeld();
      }
      shownChanges_.reset();
      break;
    case SDL_KEYDOWN:
      keyDown(platform, event.key);
      break;
    case SDL_TEXTINPUT:
      textInput(platform, event.text.text);
      break;
    case SDL_MOUSEMOTION:
      mouseAt(platform, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouseAt(platform, event.button.x, event.button.y);
      platform.mouse.buttons |= buttonBit(event.button.button);
      // A release clears the bit in buttons but not in pressed, so the press stays on record
      // there.
      platform.mouse.pressed |= buttonBit(event.button.button);
      return true;
    case SDL_MOUSEBUTTONUP:
      mouseAt(platform, event.button.x, event.button.y);
      platform.mouse.buttons &= ~buttonBit(event.button.button);
      break;
    case SDL_MOUSEWHEEL:
      platform.mouse.wheel +=
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      break;
    default:
      break;
  }
  return false;
}

void WindowDisplay::keyDown(Platform& platform, const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // SDL's text events do not say whether they come from auto-repeat, so textInput takes it from
  // the key event before them.
  repeating_ = key.repeat != 0;
  if (code == SDLK_p && (key.keysym.mod & KMOD_LALT) != 0) {
    pushKey(platform, KeyPress{0, altP, repeating_});
    return;
  }
  // A key found in neither table pushes nothing here. Ordinary characters come through textInput,
  // and pushing them here too would enter them twice.
  if (const std::uint8_t scan = extendedScan(code); scan != 0) {
    pushKey(platform, KeyPress{0, scan, repeating_});
  } else if (const std::uint8_t control = controlCode(code, key.keysym.mod); control != 0) {
    pushKey(platform, KeyPress{control, 0, repeating_});
  }
}

// Typed text arrives in UTF-8; the keyboard buffer holds code page 437. What is typed
// with the left Alt key held is a command key, not text.
void WindowDisplay::textInput(Platform& platform, const char* utf8) {
  // Ctrl with a letter has already been pushed as a control code by keyDown.
  if (leftAltHeld() || (SDL_GetModState() & KMOD_CTRL) != 0) return;
  for (const char c : cp437(utf8)) {
    pushKey(platform, KeyPress{static_cast<std::uint8_t>(c), 0, repeating_});
  }
}

// Window coordinates to the screen pixel under them, kept within the driver's ranges.
void WindowDisplay::mouseAt(Platform& platform, int windowX, int windowY) {
  if (!renderer_) return;
  int windowWidth = 0, windowHeight = 0, outWidth = 0, outHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_.get(), &outWidth, &outHeight);
  if (windowWidth <= 0 || windowHeight <= 0) return;
  const Framebuffer& screen = platform.screen;
  const FrameRect rect = frame(screen);
  if (rect.width <= 0 || rect.height <= 0) return;
  // The half aims at the centre of the window unit: unit 10 of a 640-wide window with 1280 output
  // pixels gives 10.5 * 1280 / 640 = 21.
  const double outX = (windowX + 0.5) * outWidth / windowWidth;
  const double outY = (windowY + 0.5) * outHeight / windowHeight;
  // The pointer may be beside the picture: with the frame at 40, 1200 wide, and 640 columns, 21
  // gives -10.1, floored to -11 and then clamped to xmin.
  const int x = static_cast<int>(std::floor((outX - rect.x) * screen.width / rect.width));
  const int y = static_cast<int>(std::floor((outY - rect.y) * screen.height / rect.height));
  MouseState& mouse = platform.mouse;
  mouse.x = std::clamp(x, mouse.xmin, mouse.xmax);
  mouse.y = std::clamp(y, mouse.ymin, mouse.ymax);
}

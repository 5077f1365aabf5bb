/*
 * Connects the page's canvas and event queue to the Platform the program works on. waitForInput
 * draws the screen if it changed, sleeps until the page has something, then feeds the events into
 * the keyboard and mouse state. Intake stops after a button press, and pressWaiting_ makes the
 * next poll leave the queue alone, so the program can see the press at its own mouse position. The
 * exported C functions reach the display through a file-wide pointer that the constructor sets and
 * the destructor clears.
 */
#include "platform/browser_display.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/cp437.h"

namespace {

// The page's display, for the questions of the page while the program waits.
const BrowserDisplay* pageDisplay = nullptr;

}  // namespace

// The canvas pixel of a world point, column * 65536 + row; -1 when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int vistranoPixelOf(int transform, double x, double y) {
  if (pageDisplay == nullptr) return -1;
  const std::optional<ScreenPixel> pixel = pageDisplay->pixelOf(transform, Gpoint{x, y});
  if (!pixel || pixel->column < 0 || pixel->row < 0 || pixel->column > 65535 ||
      pixel->row > 32767) {
    return -1;
  }
  return static_cast<int>(pixel->column) * 65536 + static_cast<int>(pixel->row);
}

// 1 when leaving the page now would lose changed work, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int vistranoWorkUnsaved() {
  return pageDisplay != nullptr && pageDisplay->workUnsaved() ? 1 : 0;
}

BrowserDisplay::BrowserDisplay(bool mouse) : mouse_(mouse) {
  pageDisplay = this;
}

BrowserDisplay::~BrowserDisplay() {
  // Only the registered display clears the pointer, so destroying an earlier one does not cut off
  // a later one.
  if (pageDisplay == this) pageDisplay = nullptr;
  tellPageTheRunEnded();
}

std::optional<ScreenPixel> BrowserDisplay::pixelOf(int transform, Gpoint point) const {
  if (platform_ == nullptr) return std::nullopt;
  return pixelOfWorldPoint(*platform_, transform, point);
}

bool BrowserDisplay::workUnsaved() const {
  return platform_ != nullptr && platform_->workUnsaved && platform_->workUnsaved();
}

void BrowserDisplay::poll(Platform& platform) {
  // Events behind the press may still be queued, and taking them now could move the mouse before
  // the press is read. Just one poll is skipped.
  if (pressWaiting_) {
    pressWaiting_ = false;
    return;
  }
  takeWaitingEvents(platform);
}

bool BrowserDisplay::takeWaitingEvents(Platform& platform) {
  for (BrowserEvent event = takePageEvent(); event.kind != BrowserEvent::none;
       event = takePageEvent()) {
    if (handle(platform, event)) return true;
  }
  return false;
}

void BrowserDisplay::waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) {
  // Kept so that pixelOf and workUnsaved can answer the page during the sleep below.
  platform_ = &platform;
  if (!shownChanges_ || *shownChanges_ != platform.screen.changes) present(platform);
  int timeoutMs = -1;
  if (deadline) {
    const std::int64_t left = std::int64_t{*deadline} - std::int64_t{clockMs()};
    // A deadline of 1000 at clock 1005 leaves -5, which is raised to 0 because a negative timeout
    // means no limit.
    timeoutMs = static_cast<int>(std::max<std::int64_t>(left, 0));
  }
  sleepUntilPageEvent(timeoutMs);
  pressWaiting_ = takeWaitingEvents(platform);
}

std::uint32_t BrowserDisplay::clockMs() const {
  // The step through 64 bits lets the clock wrap at 32 bits; converting a larger double directly
  // to 32 bits would be undefined.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(pageClockMs()));
}

void BrowserDisplay::present(const Platform& platform) {
  const Framebuffer& screen = platform.screen;
  // shownChanges_ stays as it was, so a later wait tries again once the screen has a size.
  if (screen.width <= 0 || screen.height <= 0) return;
  const double shape = platform.mapping.displayY / platform.mapping.displayX;
  const FrameRect frame = fitFrame(roomWidth_, roomHeight_, screen.width, screen.height, shape);
  showOnCanvas(rgbaPixels(screen), screen.width, screen.height, frame);
  shownChanges_ = screen.changes;
}

bool BrowserDisplay::handle(Platform& platform, const BrowserEvent& event) {
  MouseState& mouse = platform.mouse;
  switch (event.kind) {
    case BrowserEvent::key:
      pushKey(platform, KeyPress{static_cast<std::uint8_t>(event.a),
                                 static_cast<std::uint8_t>(event.b), event.c != 0});
      break;
    case BrowserEvent::typed:
      for (const char c : cp437(event.text)) {
        pushKey(platform, KeyPress{static_cast<std::uint8_t>(c), 0, event.c != 0});
      }
      break;
    case BrowserEvent::wheel:
      mouse.wheel += event.a;
      break;
    case BrowserEvent::mouseMove:
    case BrowserEvent::buttonDown:
    case BrowserEvent::buttonUp:
      mouse.x = std::clamp(event.a, mouse.xmin, mouse.xmax);
      mouse.y = std::clamp(event.b, mouse.ymin, mouse.ymax);
      if (event.kind == BrowserEvent::buttonDown) {
        mouse.buttons |= event.c;
        // buttons follows what is held down, while pressed collects bits until mouseTakePresses
        // fetches them, so a quick click is not lost.
        mouse.pressed |= event.c;
        return true;
      }
      if (event.kind == BrowserEvent::buttonUp) mouse.buttons &= ~event.c;
      break;
    case BrowserEvent::resize:
      roomWidth_ = event.a;
      roomHeight_ = event.b;
      // The pixels are the same but the frame is not; the reset makes the next wait draw again.
      shownChanges_.reset();
      break;
    case BrowserEvent::none:
      break;
  }
  return false;
}

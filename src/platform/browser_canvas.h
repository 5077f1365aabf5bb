// The page's side of the browser display: the canvas, its event queue, the waits that
// yield to the browser, and what the page does with files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_fit.h"
#include "platform/framebuffer.h"

// One event of the page's queue, as the page put it there (its kinds numbered as the page
// numbers them).
struct BrowserEvent {
  enum Kind {
    none = 0,
    key = 1,
    typed = 2,
    mouseMove = 3,
    buttonDown = 4,
    buttonUp = 5,
    resize = 6,
    wheel = 7
  };
  Kind kind = none;
  // key: code, scan, 1 for an auto-repeat; typed: c 1 for an auto-repeat; mouse: pixel x,
  // y, button bit; resize: size; wheel: notches, positive away from the user
  int a = 0, b = 0, c = 0;
  std::string text;  // typed text in UTF-8
};

// Each pixel in the colour it shows, four bytes (red, green, blue, opaque alpha) a pixel.
std::vector<std::uint8_t> rgbaPixels(const Framebuffer& screen);

// Draws the pixels on the canvas at the screen's raster; the page shows it at frame's
// size (device pixels), with nearest-neighbour sampling.
void showOnCanvas(const std::vector<std::uint8_t>& rgba, int width, int height,
                  const FrameRect& frame);

// The next event of the page's queue; kind none when it is empty.
BrowserEvent takePageEvent();
// Gives the browser the time until the page has an event, or timeoutMs (negative: no
// limit); at once when an event is waiting.
void sleepUntilPageEvent(int timeoutMs);
double pageClockMs();

// The pixels as a PNG file at path, encoded by the browser; false when that failed.
bool writeCanvasPng(const std::vector<std::uint8_t>& rgba, int width, int height,
                    const std::string& path);
// Opens the browser's print dialog with the image file (a hardcopy, or an SVG page at its
// own size); false when the page cannot.
bool printImageFile(const std::string& path);
// The program has ended: the page says so and offers a new run.
void tellPageTheRunEnded();

/*
 * Connects the program to the page's script, with pixels, texts and event values passing through
 * the module's memory as pointers. The script functions come first, and the C++ functions after
 * them wrap these in library types. A picture goes through rgbaPixels to showOnCanvas or
 * writeCanvasPng; input comes back one event at a time through takePageEvent, with
 * sleepUntilPageEvent as the wait in between.
 */
#include "platform/browser_canvas.h"

#include <emscripten.h>

#include <array>

// The page script (web/vistrano-page.js) keeps Module.vistrano: the canvas, the queue of
// events, the file handling. These functions are its whole interface to the program.

EM_JS(void, vistranoShow,
      (const std::uint8_t* rgba, int width, int height, int frameWidth, int frameHeight), {
        Module.vistrano.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                             frameWidth, frameHeight);
      });

// values is a byte address while HEAP32 counts four-byte integers, hence the shift: address 1024
// is element 256. "| 0" turns a missing field into 0. With an empty queue both buffers stay
// untouched.
EM_JS(int, vistranoTakeEvent, (int* values, char* text, int textSize), {
  const event = Module.vistrano.takeEvent();
  if (!event) return 0;
  HEAP32[values >> 2] = event.a | 0;
  HEAP32[(values >> 2) + 1] = event.b | 0;
  HEAP32[(values >> 2) + 2] = event.c | 0;
  stringToUTF8(event.text || "", text, textSize);
  return event.kind;
});

// The C++ caller is suspended until the promise settles, while the browser goes on running; the
// build must support such suspension.
EM_ASYNC_JS(void, vistranoSleep, (int timeoutMs), { await Module.vistrano.nextEvent(timeoutMs); });

// slice copies the pixels, unlike the subarray view used for showing: memory may change or grow
// during the await, and the copy is unaffected.
EM_ASYNC_JS(int, vistranoWritePng,
            (const std::uint8_t* rgba, int width, int height, const char* path), {
              return await Module.vistrano.writePng(HEAPU8.slice(rgba, rgba + width * height * 4),
                                                    width, height, UTF8ToString(path));
            });

EM_JS(int, vistranoPrint, (const char* path),
      { return Module.vistrano.print(UTF8ToString(path)); });

EM_JS(void, vistranoEnded, (), { Module.vistrano.end(); });

std::vector<std::uint8_t> rgbaPixels(const Framebuffer& screen) {
  // Each of the 256 colours is worked out once, not once per pixel; a one-byte index cannot leave
  // the table.
  std::array<Rgb, 256> colours;
  for (std::size_t index = 0; index < colours.size(); ++index) {
    colours[index] = shownColour(screen, static_cast<std::uint8_t>(index));
  }
  std::vector<std::uint8_t> rgba(screen.pixels.size() * 4);
  std::uint8_t* out = rgba.data();
  for (const std::uint8_t index : screen.pixels) {
    const Rgb colour = colours[index];
    *out++ = colour.r;
    *out++ = colour.g;
    *out++ = colour.b;
    *out++ = 255;
  }
  return rgba;
}

void showOnCanvas(const std::vector<std::uint8_t>& rgba, int width, int height,
                  const FrameRect& frame) {
  // The script derives the byte range from width and height, so rgba must hold width * height * 4
  // bytes.
  vistranoShow(rgba.data(), width, height, frame.width, frame.height);
}

BrowserEvent takePageEvent() {
  std::array<int, 3> values{};
  // Zeroed so that an empty queue yields an empty text. Longer texts are cut to 63 bytes and the
  // closing zero.
  std::array<char, 64> text{};
  BrowserEvent event;
  event.kind = static_cast<BrowserEvent::Kind>(
      vistranoTakeEvent(values.data(), text.data(), static_cast<int>(text.size())));
  event.a = values[0];
  event.b = values[1];
  event.c = values[2];
  event.text = text.data();
  return event;
}

void sleepUntilPageEvent(int timeoutMs) {
  vistranoSleep(timeoutMs);
}

double pageClockMs() {
  return emscripten_get_now();
}

bool writeCanvasPng(const std::vector<std::uint8_t>& rgba, int width, int height,
                    const std::string& path) {
  return vistranoWritePng(rgba.data(), width, height, path.c_str()) != 0;
}

bool printImageFile(const std::string& path) {
  return vistranoPrint(path.c_str()) != 0;
}

void tellPageTheRunEnded() {
  vistranoEnded();
}

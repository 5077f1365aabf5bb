// The platform services that stand where the old program had a PC: the display with
// its keyboard, mouse driver and clock, and the trace of what the screen shows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"

struct Platform;

// One key press as the PC keyboard buffer holds it: an extended key has code 0 and its
// scan code; every other key its character in code page 437.
struct KeyPress {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool repeat = false;  // made by the keyboard's auto-repeat of a key held down
};

// The mouse driver's view of the mouse, in screen pixels with rows counted downwards.
struct MouseState {
  int x = 0;
  int y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int pressed = 0;  // the buttons pressed since the presses were last taken
  int wheel = 0;    // wheel notches since they were last taken, positive away from the user
};

// Thrown from the input services when the window is closed or the script is used up;
// main catches it and shuts down as usual. A closed window lets the program ask about
// unsaved work first; the end of a script does not.
struct ShutdownRequest {
  bool windowClosed = false;
};

// Thrown by the script backend when the run cannot go on (the program never took a
// line of the script, or a snapshot could not be written); main reports the message
// and ends with a non-zero exit code.
struct ScriptStopped {
  std::string message;
};

// Mapping of normalized device coordinates to screen pixels (y upwards), set by the
// screen workstation: pixel = scale * ndc + offset. The display surface (metres) gives
// the device-coordinate scale (it spans the raster from the first pixel to the last) and
// the proportions the screen is shown in. The screen type's pixel scale sizes the
// locator's echoes and cursor steps.
struct ScreenMapping {
  double scaleX = 640, scaleY = 480, offsetX = 0, offsetY = 0;
  double displayX = 0.215, displayY = 0.16;
  int pixelScale = 1;
};

// A display backend: a window, or a script run headless.
class Display {
 public:
  virtual ~Display() = default;
  // Takes in what has arrived without waiting.
  virtual void poll(Platform& platform) = 0;
  // Shows the screen when it changed, then waits for the next input or until the clock
  // reaches the deadline (ms). Throws ShutdownRequest.
  virtual void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline) = 0;
  // Lets the time pass until the clock reaches the deadline; what arrives meanwhile is
  // kept for later. Throws ShutdownRequest.
  virtual void letTimePass(Platform& platform, std::uint32_t deadline);
  virtual std::uint32_t clockMs() const = 0;
  // Whether a mouse driver answers a reset.
  virtual bool mouseInstalled() const = 0;
};

// Writes what the screen shows in words, line by line, to the file VISTRANO_TRACE names.
// No file: nothing is written.
struct Trace {
  struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };
  std::unique_ptr<std::FILE, Closer> file;
};

// The screen's locator: its state kept between requests.
struct LocatorState {
  bool mouseResetPending = true;
  bool mouseFound = false;
  int lastCursorX = 0;
  int lastCursorY = 0;
};

struct Platform {
  std::unique_ptr<Display> display;
  Framebuffer screen;
  std::deque<KeyPress> keyboard;
  MouseState mouse;
  // The program looks at the presses of the buttons (mouseTakePresses) while it waits with
  // a deadline, as a text input does for its Esc by the right button.
  bool watchingPresses = false;
  ScreenMapping mapping;
  Trace trace;
  LocatorState locator;                          // the screen's locator state between requests
  std::filesystem::path screenSizeFolder = ".";  // where the screens read scherm.afm
  // Whether the work changed since it was last read or written: the web page, which
  // cannot ask "Änderungen speichern?" when it is left, has the browser ask then.
  std::function<bool()> workUnsaved;
};

// Keyboard buffer. A key press of the auto-repeat is not added while one waits already,
// so that a key held down stops when it is released.
void pushKey(Platform& platform, KeyPress press);
bool keyWaiting(Platform& platform);
KeyPress takeKey(Platform& platform);  // waits for a key
void flushKeys(Platform& platform);

// Mouse driver: reset (returns non-zero when a mouse is installed), status, position, ranges.
// The position the program sets is the driver's cursor only: the pointer of the window
// stays where the hand put it, and the driver follows it again when it moves.
int mouseReset(Platform& platform);
MouseState mouseStatus(Platform& platform);
void mouseSetPosition(Platform& platform, int x, int y);
void mouseSetRangeX(Platform& platform, int min, int max);
void mouseSetRangeY(Platform& platform, int min, int max);
// The buttons pressed (bits as in buttons) since they were last taken.
int mouseTakePresses(Platform& platform);
// One notch of the wheel turned since the notches were last taken: 1 away from the user,
// -1 towards the user, 0 when none is left.
int mouseTakeWheelNotch(Platform& platform);

// Clock and waiting.
std::uint32_t clockMs(Platform& platform);
void waitForInput(Platform& platform, std::optional<std::uint32_t> deadline = std::nullopt);
// Waits ms milliseconds; keys pressed meanwhile stay in the keyboard buffer.
void pauseKeepingKeys(Platform& platform, std::uint32_t ms);

// The bell: BEL on standard output, "bell" in the trace.
void ringBell(Platform& platform);

// Trace lines.
void traceText(Platform& platform, int tnr, double x, double y, int colour, std::string_view cp437);
void traceLine(Platform& platform, std::string_view line);

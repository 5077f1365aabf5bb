/*
 * Turns the platform's key presses into the program's key codes. A press with a character code is
 * mapped in readKey, one without by its scan code, where one scan code switches PostScript output
 * instead of yielding a key. That switch itself reads a key with a time limit, so the functions
 * call each other in a circle.
 */
#include "shell/keys.h"

#include "devices/platform.h"
#include "program/program.h"

namespace {

constexpr std::uint32_t pauseMs = 200;

int logicalCodeOfScan(Program& program, std::uint8_t scan) {
  // Ten consecutive scan codes map onto codes counted up from f1: 0x3D gives f1 + 2.
  if (scan >= 0x3B && scan <= 0x44) return key::f1 + (scan - 0x3B);
  switch (scan) {
    case 0x47:
      return key::home;
    case 0x48:
      return key::up;
    case 0x49:
      return key::pageUp;
    case 0x4B:
      return key::left;
    case 0x4D:
      return key::right;
    case 0x4F:
      return key::end;
    case 0x50:
      return key::down;
    case 0x51:
      return key::pageDown;
    case 0x19:
      togglePostScript(program);
      return key::none;
    default:
      return scan;
  }
}

}  // namespace

int readKey(Program& program) {
  const KeyPress press = takeKey(program.platform);
  if (press.code == 0) return logicalCodeOfScan(program, press.scan);
  switch (press.code) {
    case 27:
      return key::esc;
    case 13:
      return key::enter;
    case 8:
      return key::backspace;
    default:
      return press.code;
  }
}

int flushAndReadKey(Program& program) {
  flushKeys(program.platform);
  return readKey(program);
}

int readKeyTimed(Program& program) {
  Platform& platform = program.platform;
  flushKeys(platform);
  // Elapsed time is summed step by step, so a clock that runs backwards only shifts the start.
  std::uint32_t elapsed = 0;
  std::uint32_t last = clockMs(platform);
  while (elapsed < pauseMs) {
    if (keyWaiting(platform)) return readKey(program);
    // Waits only for the remainder: with 80 ms elapsed and last at 1080, until 1200.
    waitForInput(platform, last + (pauseMs - elapsed));
    const std::uint32_t now = clockMs(platform);
    if (now >= last) elapsed += now - last;
    last = now;
  }
  return 0;
}

// Two bells mean switched on, one switched off; the timed read spaces them and its key is
// discarded.
void togglePostScript(Program& program) {
  if (program.shell.psWorkstation == 0) return;
  program.shell.psActive = 1 - program.shell.psActive;
  if (program.shell.psActive == 1) ringBell(program.platform);
  readKeyTimed(program);
  ringBell(program.platform);
}

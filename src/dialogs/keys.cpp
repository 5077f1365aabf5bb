#include "dialogs/keys.h"

#include <array>
#include <cstdint>

#include "dialogs/notice.h"
#include "platform/platform.h"
#include "program/program.h"
#include "view/writing_mark.h"

namespace {

constexpr std::uint8_t altP = 0x19;

struct ScanCode {
  std::uint8_t scan;
  int code;
};
constexpr std::array<ScanCode, 8> cursorKeys = {{{0x47, key::home},
                                                 {0x48, key::up},
                                                 {0x49, key::pageUp},
                                                 {0x4B, key::left},
                                                 {0x4D, key::right},
                                                 {0x4F, key::end},
                                                 {0x50, key::down},
                                                 {0x51, key::pageDown}}};

// An extended key: F1 to F10, the cursor block, Alt-P; any other comes back as its scan code.
int logicalCodeOfScan(Program& program, std::uint8_t scan) {
  // 0x3B gives 7 (F1) and 0x44 gives 7 + 9 = 16 (F10), which relies on the codes of F1 to F10
  // being consecutive.
  if (scan >= 0x3B && scan <= 0x44) return key::f1 + (scan - 0x3B);
  if (scan == altP) {
    togglePostScript(program);
    return key::none;
  }
  for (const ScanCode& entry : cursorKeys) {
    if (entry.scan == scan) return entry.code;
  }
  return scan;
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
  return readKeyTimed(program, shortPauseMs);
}

int readKeyTimed(Program& program, std::uint32_t ms) {
  return readKeyTimed(program, ms, PressEnds::no);
}

int readKeyTimed(Program& program, std::uint32_t ms, PressEnds pressEnds) {
  constexpr int rightButton = 2;
  Platform& platform = program.platform;
  flushKeys(platform);
  // Elapsed time is summed step by step, so a clock that runs backwards only shifts the start.
  std::uint32_t elapsed = 0;
  std::uint32_t last = clockMs(platform);
  while (elapsed < ms) {
    if (keyWaiting(platform)) return readKey(program);
    if (pressEnds == PressEnds::rightButton && (mouseTakePresses(platform) & rightButton) != 0) {
      return key::esc;
    }
    waitForInput(platform, last + (ms - elapsed));
    const std::uint32_t now = clockMs(platform);
    if (now >= last) elapsed += now - last;
    last = now;
  }
  return 0;
}

void togglePostScript(Program& program) {
  if (!program.postscript.open) return;
  program.postscript.active = !program.postscript.active;
  const bool on = program.postscript.active;
  int tnr = pictureView;
  ginqcurntrannum(&tnr);
  showWritingMark(program, on);
  // Where the menu waits, the prompt says so until the next key or click; inside a
  // command its lines are the command's.
  if (program.prompt.menuWaiting) {
    postNotice(program, on ? "PostScript an" : "PostScript aus", "");
    showNotice(program, 1);
  }
  gselnormtran(tnr);
  if (on) ringBell(program.platform);
  readKeyTimed(program);
  ringBell(program.platform);
}

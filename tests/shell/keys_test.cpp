// The key reader: logical codes of the keyboard's bytes, and the short timed wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/keys.h"
#include "platform/platform.h"
#include "program/program.h"

namespace {

// A display whose clock moves only while the program waits: 50 ms a wait, counted from
// start and wrapping to 0 at wrapAt (midnight). A key can be set to arrive at one wait.
class SteppingClock : public Display {
 public:
  SteppingClock(std::uint32_t start, std::uint32_t wrap) : start_(start), wrap_(wrap) {}
  void poll(Platform&) override {}
  void waitForInput(Platform& platform, std::optional<std::uint32_t>) override {
    passed += 50;
    if (++waits == keyAtWait) platform.keyboard.push_back(key);
  }
  std::uint32_t clockMs() const override { return (start_ + passed) % wrap_; }
  bool mouseInstalled() const override { return false; }

  std::uint32_t passed = 0;  // ms the clock ran forward
  int waits = 0;
  int keyAtWait = 0;
  KeyPress key;

 private:
  std::uint32_t start_, wrap_;
};

constexpr std::uint32_t day = 24 * 60 * 60 * 1000;

struct Keys : ::testing::Test {
  SteppingClock& useClock(std::uint32_t start) {
    platform.display = std::make_unique<SteppingClock>(start, day);
    return static_cast<SteppingClock&>(*platform.display);
  }
  Platform platform;
  Program program{platform};
};

TEST_F(Keys, LogicalCodes) {
  useClock(0);
  struct Row {
    const char* name;
    KeyPress press;
    int code;
  };
  const std::vector<Row> rows = {
      {"Esc", {27, 1}, key::esc},
      {"Return", {13, 0x1C}, key::enter},
      {"Backspace", {8, 0x0E}, key::backspace},
      {"left", {0, 0x4B}, key::left},
      {"right", {0, 0x4D}, key::right},
      {"up", {0, 0x48}, key::up},
      {"down", {0, 0x50}, key::down},
      {"F1", {0, 0x3B}, 7},
      {"F10", {0, 0x44}, 16},
      {"Home", {0, 0x47}, key::home},
      {"End", {0, 0x4F}, key::end},
      {"Page up", {0, 0x49}, key::pageUp},
      {"Page down", {0, 0x51}, key::pageDown},
      {"Alt-P without a PostScript file", {0, 0x19}, key::none},
      {"another extended key: its scan code", {0, 0x53}, 0x53},
      {"Ctrl-B reads as cursor left", {2, 0x30}, key::left},
      {"a letter", {'k', 0x25}, 'k'},
      {"a code page 437 letter", {148, 0}, 148},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform.keyboard.push_back(row.press);
    EXPECT_EQ(readKey(program), row.code);
  }
}

TEST_F(Keys, TimedWaitEndsAfterTwoHundredMilliseconds) {
  SteppingClock& clock = useClock(1000);
  platform.keyboard.push_back({'x', 0});
  EXPECT_EQ(readKeyTimed(program), 0) << "a key waiting before the wait is discarded";
  EXPECT_EQ(clock.passed, 200u);
}

TEST_F(Keys, TimedWaitEndsEarlyWithAKey) {
  SteppingClock& clock = useClock(1000);
  clock.keyAtWait = 2;
  clock.key = {0, 0x48};
  EXPECT_EQ(readKeyTimed(program), key::up);
  EXPECT_EQ(clock.passed, 100u);
}

// At midnight the clock starts again from 0: the wait still ends, after one step more.
TEST_F(Keys, TimedWaitSurvivesTheClockRunningBackwards) {
  SteppingClock& clock = useClock(day - 70);
  EXPECT_EQ(readKeyTimed(program), 0);
  EXPECT_GE(clock.passed, 200u);
  EXPECT_LE(clock.passed, 250u);
}

}  // namespace

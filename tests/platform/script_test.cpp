// The script of a headless run: its lines, and how its events meet the program's waits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel_fixture.h"
#include "platform/png_snapshot.h"
#include "platform/script.h"
#include "platform/script_display.h"
#include "snapshot.h"

namespace {

// An empty parse gives back a default event, because front() on an empty vector is undefined; the
// size check has already failed the test by then, and the caller's comparisons can still run.
ScriptEvent onlyEvent(std::string_view text) {
  const ScriptParse parse = parseScript(text);
  EXPECT_EQ(parse.error, "");
  EXPECT_EQ(parse.script.events.size(), 1u);
  return parse.script.events.empty() ? ScriptEvent{} : parse.script.events.front();
}

TEST(ScriptParsing, ReadsKeyNamesAsPcKeys) {
  struct Row {
    const char* line;
    KeyPress key;
  };
  // A key with a character carries it in code with scan 0, one without has code 0 and its scan
  // code. Characters are in code page 437, so ö is 0x94, and blanks around the words do not count.
  const Row rows[] = {
      {"key Esc", {27, 0}},     {"key Return", {13, 0}},  {"key Backspace", {8, 0}},
      {"key Space", {32, 0}},   {"key Up", {0, 0x48}},    {"key Down", {0, 0x50}},
      {"key Left", {0, 0x4B}},  {"key Right", {0, 0x4D}}, {"key Home", {0, 0x47}},
      {"key End", {0, 0x4F}},   {"key PgUp", {0, 0x49}},  {"key PgDn", {0, 0x51}},
      {"key F1", {0, 0x3B}},    {"key F10", {0, 0x44}},   {"key Alt-P", {0, 0x19}},
      {"key k", {'k', 0}},      {"key ö", {0x94, 0}},     {"key ?", {'?', 0}},
      {"  key\tJ  ", {'J', 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const ScriptEvent event = onlyEvent(row.line);
    EXPECT_EQ(event.action, ScriptAction::key);
    EXPECT_EQ(event.key.code, row.key.code);
    EXPECT_EQ(event.key.scan, row.key.scan);
  }
}

TEST(ScriptParsing, ReadsPointsWaitsSnapshotsAndTheMouseSwitch) {
  const ScriptParse parse = parseScript(
      "# a session\r\n\r\nmouse on\nclick 20 -1.5 7.25 right\nmove 1 0 0.5\n"
      "click 0 1e-1 .5\nwait 400\nsnapshot out.png\ntype Hä l\n");
  ASSERT_EQ(parse.error, "");
  EXPECT_TRUE(parse.script.mouse);
  const std::vector<ScriptEvent>& events = parse.script.events;
  // Five lines give one event each and type gives four, one per character; the comment, the blank
  // line and mouse on give none.
  ASSERT_EQ(events.size(), 9u);

  EXPECT_EQ(events[0].action, ScriptAction::click);
  EXPECT_EQ(events[0].line, 4);
  EXPECT_EQ(events[0].transform, 20);
  EXPECT_DOUBLE_EQ(events[0].point.x, -1.5);
  EXPECT_DOUBLE_EQ(events[0].point.y, 7.25);
  EXPECT_EQ(events[0].button, 2);
  EXPECT_EQ(events[1].action, ScriptAction::move);
  EXPECT_EQ(events[1].transform, 1);
  EXPECT_EQ(events[2].button, 1);
  EXPECT_DOUBLE_EQ(events[2].point.x, 0.1);
  EXPECT_EQ(events[3].action, ScriptAction::wait);
  EXPECT_EQ(events[3].ms, 400u);
  EXPECT_EQ(events[4].action, ScriptAction::snapshot);
  EXPECT_EQ(events[4].file, "out.png");

  // type: every character of the rest of the line, blanks included, in code page 437.
  const std::vector<std::uint8_t> typed = {'H', 0x84, ' ', 'l'};
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(events[5 + i].key.code, typed[i]);
    EXPECT_EQ(events[5 + i].line, 9);
  }
  EXPECT_FALSE(parseScript("mouse on\nmouse off\n").script.mouse);
}

TEST(ScriptParsing, ReadsTheWheelDragsHeldKeysAndClosing) {
  const ScriptParse parse =
      parseScript("wheel 20 0 4 -3\ndrag 1 -0.5 0 0.25 0.5\nhold Up 7\nclose\n");
  ASSERT_EQ(parse.error, "");
  const std::vector<ScriptEvent>& events = parse.script.events;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].action, ScriptAction::wheel);
  EXPECT_EQ(events[0].transform, 20);
  EXPECT_DOUBLE_EQ(events[0].point.y, 4);
  EXPECT_EQ(events[0].notches, -3);
  EXPECT_EQ(events[1].action, ScriptAction::drag);
  EXPECT_EQ(events[1].transform, 1);
  EXPECT_DOUBLE_EQ(events[1].point.x, -0.5);
  EXPECT_DOUBLE_EQ(events[1].to.x, 0.25);
  EXPECT_DOUBLE_EQ(events[1].to.y, 0.5);
  EXPECT_EQ(events[2].action, ScriptAction::key);
  EXPECT_EQ(events[2].key.scan, 0x48);
  EXPECT_EQ(events[2].repeats, 7);
  EXPECT_EQ(events[3].action, ScriptAction::close);
}

TEST(ScriptParsing, NamesTheFirstLineThatCannotBeRead) {
  struct Row {
    const char* script;
    int line;
  };
  // Transforms 21 and -1 are refused while 0 and 20 are read in the other tests, which makes the
  // range 0 to 20. nan and -inf are refused although common number readers take them, and words
  // left over at the end of a line are errors too.
  const Row rows[] = {
      {"jump 3", 1},
      {"key Esc\n\n# fine\nkey Escape\nkey ?\n", 4},
      {"key", 1},
      {"key a b", 1},
      {"key €", 1},
      {"type", 1},
      {"type ok\ntype €uro", 2},
      {"click 21 0 0", 1},
      {"click -1 0 0", 1},
      {"click 1 x 0", 1},
      {"click 1 nan 0", 1},
      {"move 1 0 -inf", 1},
      {"click 1 0", 1},
      {"click 1 0 0 middle", 1},
      {"move 1 0 0 right", 1},
      {"wait", 1},
      {"wait -5", 1},
      {"wait 1.5", 1},
      {"wait 10 ms", 1},
      {"mouse", 1},
      {"mouse maybe", 1},
      {"snapshot", 1},
      {"snapshot a b", 1},
      {"key a\r\nKey b\r\n", 2},
      {"wheel 20 0 4", 1},
      {"wheel 20 0 4 1.5", 1},
      {"drag 1 0 0 1", 1},
      {"drag 1 0 0 x 1", 1},
      {"hold Up", 1},
      {"hold Up -1", 1},
      {"hold Nokey 3", 1},
      {"close now", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    const ScriptParse parse = parseScript(row.script);
    EXPECT_EQ(parse.error.rfind("vistrano: script line " + std::to_string(row.line) + ": ", 0), 0u)
        << parse.error;
    // An error leaves no part of the script behind, even when lines before it were good, like key
    // Esc in the second row.
    EXPECT_TRUE(parse.script.events.empty());
  }
}

// A kernel with a VGA screen, its input from a script.
class ScriptRun : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    openScreen("vga");
  }
  // Replaces the display, so a second call in one test starts a new script. A failed ASSERT leaves
  // just this method, not the test, and the parse is not const because its script is moved out.
  void run(std::string_view text) {
    ScriptParse parse = parseScript(text);
    ASSERT_EQ(parse.error, "");
    platform.display = std::make_unique<ScriptDisplay>(std::move(parse.script));
  }
  std::uint32_t now() { return clockMs(platform); }
  void wait() { waitForInput(platform); }
  void waitUntil(std::uint32_t deadline) { waitForInput(platform, deadline); }
  // Empties the keyboard queue, so each call returns what arrived since the last one.
  std::string keys() {
    std::string text;
    while (!platform.keyboard.empty()) {
      text += static_cast<char>(platform.keyboard.front().code);
      platform.keyboard.pop_front();
    }
    return text;
  }
};

TEST_F(ScriptRun, AWaitWithoutDeadlineTakesOneEventInOrder) {
  // Four waits take four events: a, the pause that moves the clock to 250, b and c. The fifth
  // finds the script at its end and throws.
  run("key a\nwait 250\ntype bc\n");
  wait();
  EXPECT_EQ(keys(), "a");
  EXPECT_EQ(now(), 0u);
  wait();
  EXPECT_EQ(now(), 250u);
  EXPECT_EQ(keys(), "");
  wait();
  wait();
  EXPECT_EQ(keys(), "bc");
  EXPECT_THROW(wait(), ShutdownRequest);
}

TEST_F(ScriptRun, ATimedWaitReturnsEarlyForAKey) {
  run("wait 50\nkey x\n");
  // The end of the wait line already ends this call, at 50 instead of 200; the key comes with the
  // next call, and the clock does not move for it.
  waitUntil(200);
  EXPECT_EQ(now(), 50u);
  waitUntil(200);
  EXPECT_EQ(keys(), "x");
  EXPECT_EQ(now(), 50u);
}

TEST_F(ScriptRun, ATimedWaitLetsTheTimeOfAWaitLinePassInPieces) {
  run("wait 500\nkey x\n");
  // The 500 ms are used up as 200 and 200 by the timed waits, and the untimed wait takes the
  // remaining 100 before a further one brings the key.
  waitUntil(200);
  EXPECT_EQ(now(), 200u);
  waitUntil(400);
  EXPECT_EQ(now(), 400u);
  EXPECT_EQ(keys(), "");
  wait();
  EXPECT_EQ(now(), 500u);
  wait();
  EXPECT_EQ(keys(), "x");
}

TEST_F(ScriptRun, ATimedWaitLeavesClicksForLaterAndTheClockRunsToTheDeadline) {
  run("mouse on\nclick 0 0.5 0.25\nkey x\n");
  mouseReset(platform);
  // The click is next in the script, but a timed wait does not take it, so the clock goes on to
  // 200 with no button down.
  waitUntil(200);
  EXPECT_EQ(now(), 200u);
  EXPECT_EQ(mouseStatus(platform).buttons, 0);
  wait();
  const MouseState pressed = mouseStatus(platform);
  EXPECT_EQ(pressed.buttons, 1);
  // NDC (0.5, 0.25) in pixels; the mouse counts rows downwards.
  EXPECT_EQ(pressed.x, static_cast<int>(platform.mapping.scaleX * 0.5));
  EXPECT_EQ(pressed.y, 479 - static_cast<int>(platform.mapping.scaleY * 0.25));
  waitUntil(400);  // the release comes next, also in a timed wait
  EXPECT_EQ(mouseStatus(platform).buttons, 0);
  EXPECT_EQ(mouseStatus(platform).x, pressed.x);
  wait();
  EXPECT_EQ(keys(), "x");
}

// A key held down arrives with its repeats at once, while the program is busy: one
// repeat waits, the others are dropped.
TEST_F(ScriptRun, AHeldKeyLeavesOneRepeatWaiting) {
  run("hold x 9\nkey y\nhold z 0\n");
  // One press and one of the nine repeats are queued. With zero repeats z gives a single entry,
  // hence xxyz at the end.
  wait();
  ASSERT_EQ(platform.keyboard.size(), 2u);
  EXPECT_FALSE(platform.keyboard.front().repeat);
  EXPECT_TRUE(platform.keyboard.back().repeat);
  wait();
  wait();
  EXPECT_EQ(keys(), "xxyz");
}

TEST_F(ScriptRun, TheWheelCountsNotchesAndClosingIsAClosedWindow) {
  run("mouse on\nwheel 1 0 0 2\nwheel 1 0 0 -3\nclose\n");
  mouseReset(platform);
  wait();
  wait();
  // The two wheel events add up, 2 - 3 = -1, and taking that notch leaves 0.
  EXPECT_EQ(mouseTakeWheelNotch(platform), -1);
  EXPECT_EQ(mouseTakeWheelNotch(platform), 0);
  try {
    wait();
    ADD_FAILURE() << "no shutdown";
  } catch (const ShutdownRequest& request) {
    EXPECT_TRUE(request.windowClosed);
  }
  // The close event is used up by now, so this wait meets the end of the script, which is a
  // shutdown without a closed window. ADD_FAILURE above, unlike FAIL, lets the test get this far.
  try {
    wait();
    ADD_FAILURE() << "no shutdown";
  } catch (const ShutdownRequest& request) {
    EXPECT_FALSE(request.windowClosed);
  }
}

// A drag: the press at its start, a move per pixel along the longer axis, the release
// at its end; the presses are kept until taken.
TEST_F(ScriptRun, ADragPressesMovesPixelByPixelAndReleases) {
  run("mouse on\ndrag 0 0.5 0.25 0.52 0.25\n");
  mouseReset(platform);
  wait();
  const MouseState start = mouseStatus(platform);
  EXPECT_EQ(start.buttons, 1);
  EXPECT_EQ(mouseTakePresses(platform), 1);
  EXPECT_EQ(mouseTakePresses(platform), 0);
  std::vector<int> xs;
  for (;;) {
    wait();
    const MouseState now = mouseStatus(platform);
    // The release ends the loop before its position is recorded, so xs holds the moves alone and
    // can be compared with the pixel count.
    if (now.buttons == 0) break;
    xs.push_back(now.x - start.x);
    EXPECT_EQ(now.y, start.y);
  }
  const int pixels = static_cast<int>(std::lround(platform.mapping.scaleX * 0.02));
  ASSERT_EQ(static_cast<int>(xs.size()), pixels);
  for (int step = 0; step < pixels; ++step) EXPECT_EQ(xs[static_cast<std::size_t>(step)], step + 1);
  EXPECT_THROW(wait(), ShutdownRequest);
}

TEST_F(ScriptRun, APointFarOffTheScreenPutsTheMouseAtTheEdgeOfItsRange) {
  // Such values do not fit an int, and converting them unclamped would be undefined, so the limit
  // has to be applied before the conversion. NDC y grows upwards, so -1e300 lands on row 479 and
  // 1e300 on row 0.
  run("mouse on\nmove 1 1e300 -1e300\nmove 1 -1e300 1e300\n");
  mouseReset(platform);
  wait();
  EXPECT_EQ(mouseStatus(platform).x, 639);
  EXPECT_EQ(mouseStatus(platform).y, 479);
  wait();
  EXPECT_EQ(mouseStatus(platform).x, 0);
  EXPECT_EQ(mouseStatus(platform).y, 0);
}

TEST_F(ScriptRun, ALineTheProgramNeverTakesStopsTheRunAfterTenMinutes) {
  run("key a\n\nmove 0 0.5 0.5\n");
  wait();
  for (int pause = 0; pause < 3000; ++pause) waitUntil(now() + 200);
  EXPECT_EQ(now(), 600000u);
  try {
    waitUntil(now() + 200);
    FAIL() << "the run went on";
  } catch (const ScriptStopped& stopped) {
    EXPECT_NE(stopped.message.find("script line 3"), std::string::npos) << stopped.message;
  }
}

TEST_F(ScriptRun, TheMouseAnswersItsResetOnlyWhenTheScriptSaysSo) {
  run("key a\n");
  EXPECT_EQ(mouseReset(platform), 0);
  run("mouse on\nkey a\n");
  EXPECT_NE(mouseReset(platform), 0);
  const MouseState mouse = mouseStatus(platform);
  EXPECT_EQ(mouse.x, 320);
  EXPECT_EQ(mouse.y, 240);
  EXPECT_EQ(mouse.xmax, 639);
  EXPECT_EQ(mouse.ymax, 479);
}

TEST_F(ScriptRun, ASnapshotWritesTheScreenAsItIsShown) {
  // The process id keeps test programs running at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vistrano-snapshot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "screen.png").string();
  for (const int colours : {16, 2}) {
    SCOPED_TRACE(colours);
    run("snapshot " + path + "\nkey x\n");
    // The small screen goes in after run() and before wait(), because the picture is taken during
    // the wait. Its 35 pixels pass through all 16 colours, or alternate between 0 and 1.
    platform.screen = makeFramebuffer(7, 5, colours);
    platform.screen.palette[0] = {255, 255, 255};
    platform.screen.palette[3] = {255, 102, 0};
    for (std::size_t i = 0; i < platform.screen.pixels.size(); ++i) {
      platform.screen.pixels[i] = static_cast<std::uint8_t>(colours == 2 ? i % 2 : i % 16);
    }
    wait();
    EXPECT_EQ(keys(), "x");  // the snapshot is taken on the way to the next event
    const Snapshot shown = readSnapshot(path);
    ASSERT_EQ(shown.width, 7);
    ASSERT_EQ(shown.height, 5);
    ASSERT_EQ(shown.pixels.size(), platform.screen.pixels.size());
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
      EXPECT_EQ(shown.pixels[i], shownColour(platform.screen, platform.screen.pixels[i])) << i;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST_F(ScriptRun, ASnapshotThatCannotBeWrittenStopsTheRun) {
  run("key a\nsnapshot /nonexistent-dir/screen.png\nkey b\n");
  wait();
  try {
    wait();
    FAIL() << "the run went on";
  } catch (const ScriptStopped& stopped) {
    EXPECT_NE(stopped.message.find("script line 2"), std::string::npos) << stopped.message;
  }
}

}  // namespace

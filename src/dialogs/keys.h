// The central keyboard reader with its logical key codes.
#pragma once

#include <cstdint>

struct Program;

// The short pause of blinking cursors, of Alt-P and between the steps of an animation.
inline constexpr std::uint32_t shortPauseMs = 200;

namespace key {
inline constexpr int esc = 1;
inline constexpr int left = 2;
inline constexpr int right = 3;
inline constexpr int up = 4;
inline constexpr int down = 5;
inline constexpr int enter = 6;
inline constexpr int f1 = 7;  // F1 to F10 are 7 to 16
inline constexpr int home = 17;
inline constexpr int end = 18;
inline constexpr int pageUp = 19;
inline constexpr int pageDown = 20;
inline constexpr int backspace = 21;
inline constexpr int none = -1;  // returned after Alt-P
}  // namespace key

// Waits for one key press and returns its logical code; Alt-P toggles PostScript writing
// and returns key::none.
int readKey(Program& program);
// Discards every waiting key, then reads one.
int flushAndReadKey(Program& program);
// Discards waiting keys, then waits at most the short pause (or ms) for one; 0 when the
// time ran out.
int readKeyTimed(Program& program);
int readKeyTimed(Program& program, std::uint32_t ms);
// The same, ended also by a press of the right mouse button (with rightButton), which
// answers key::esc.
enum class PressEnds { no, rightButton };
int readKeyTimed(Program& program, std::uint32_t ms, PressEnds pressEnds);
// The Alt-P action.
void togglePostScript(Program& program);

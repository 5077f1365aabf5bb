// The script of a headless run: what the user does, line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gks/gks.h"
#include "platform/platform.h"

enum class ScriptAction { key, click, move, wheel, drag, wait, snapshot, close };

struct ScriptEvent {
  int line = 0;  // 1-based line of the script
  ScriptAction action = ScriptAction::key;
  KeyPress key;          // key
  int repeats = 0;       // key: auto-repeats of the key held down, arriving with it
  int transform = 0;     // click, move, wheel, drag: normalization transformation
  Gpoint point;          // click, move, wheel: world coordinates; drag: where it starts
  Gpoint to;             // drag: where it ends
  int button = 1;        // click: 1 left, 2 right (the bit in MouseState::buttons)
  int notches = 0;       // wheel: positive away from the user
  std::uint32_t ms = 0;  // wait
  std::string file;      // snapshot
};

struct Script {
  std::vector<ScriptEvent> events;
  bool mouse = false;  // whether the mouse driver answers its reset
};

// A parsed script, or the message naming the first line that could not be parsed.
struct ScriptParse {
  Script script;
  std::string error;  // empty when the whole script was read
};

ScriptParse parseScript(std::string_view text);

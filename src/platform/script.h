// The script of a headless run: what the user does, line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gks/gks.h"
#include "platform/platform.h"

enum class ScriptAction { key, click, move, wait, snapshot };

struct ScriptEvent {
  int line = 0;  // 1-based line of the script
  ScriptAction action = ScriptAction::key;
  KeyPress key;          // key
  int transform = 0;     // click, move: normalization transformation of the point
  Gpoint point;          // click, move: world coordinates
  int button = 1;        // click: 1 left, 2 right (the bit in MouseState::buttons)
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

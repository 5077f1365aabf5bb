// The workstations the program opens and the input devices it reads on the screen, under
// the kernel's numbers.
#pragma once

inline constexpr int screenWs = 1;
inline constexpr int psWs = 2;  // the PostScript file re.va

// The screen's locator (the mouse, or the cursor keys) and its string device.
inline constexpr int locatorDevice = 1;
inline constexpr int stringDevice = 1;

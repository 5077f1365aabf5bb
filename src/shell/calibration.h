// The /A dialog: the user measures the visible screen picture, and its width and height
// are stored in scherm.afm for the next start.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

struct Platform;

// What the dialog needs to know of the screen workstation (workstation 1).
struct CalibrationScreen {
  double displaySizeX = 0;  // metres, as the kernel reports them
  double displaySizeY = 0;
  double screenAspect = 0.75;
  int inkColour = 1;
};

// Draws arrows across the whole screen, asks the height and the width in millimetres and
// writes scherm.afm in folder. Returns whether the file was saved (false when the dialog
// ended without saving). Redefines transformation 1.
bool calibrateScreen(Platform& platform, const CalibrationScreen& screen,
                     const std::filesystem::path& folder);

// The integer an answer starts with, as "%d" reads it: white space, a sign, digits.
std::optional<int> leadingInteger(std::string_view text);

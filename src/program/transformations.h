// The normalization transformations of the screen layout, under the kernel's numbers.
#pragma once

// The kernel's own transformation: normalized device coordinates unchanged.
inline constexpr int unitTransformation = 0;

// The picture area, window -1 to 1 both ways.
inline constexpr int pictureView = 1;

// Title box of menu m: transformation m + 1; entry box k: transformation k + 6.
constexpr int titleTransformation(int menu) {
  return menu + 1;
}
constexpr int entryTransformation(int entry) {
  return entry + 6;
}

// Entry box 6, where the load and save dialogs show the drive letters.
inline constexpr int driveBoxTransformation = entryTransformation(6);

// A page of the cut-out sheet, in centimetres on the page.
inline constexpr int sheetTransformation = 17;

// The two views side by side in the picture area: the parts of a split, Form's solid and
// its section, the unfolding's solid and its net.
inline constexpr int leftView = 18;
inline constexpr int rightView = 19;

// The prompt area, window x -2 to 2, y 0 to 8.
inline constexpr int promptTransformation = 20;

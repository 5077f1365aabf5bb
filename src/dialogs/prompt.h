// The prompt area (transformation 20, window x -2 to 2, y 0 to 8): texts on numbered
// lines, clearing, answer buttons and the locator request limited to the area.
//
// Line n (1 to 8) has its text base at y = 8 - n and starts at x = -1.8; columns are
// 0.25 wide, column c starting at x = -2 + 0.25 c. Texts are code page 437.
#pragma once

#include <array>
#include <string_view>

#include "gks/gks.h"
#include "program/prompt_button.h"

struct Platform;
struct Program;

// The text defaults every routine restores: centre/half, textColour, height 0.5,
// expansion 0.6, spacing 0.1.
void setTextDefaults(const Program& program);

inline constexpr int promptTransformation = 20;

// show != 0 writes the text in textColour; show == 0 erases exactly that text. A text
// too long for the prompt column in the screen font takes its narrow face. Leaves
// transformation 1 selected.
void showPromptLine(Program& program, int line, int show, std::string_view text);
// Writes a text on a line in the given colour; leaves transformation 20 selected.
void writePromptText(Program& program, int line, std::string_view text, int colour);
// The same for a text that must end before x = right instead of the column's edge: it
// takes its narrow face where it would reach past right in the screen font.
void showPromptLineWithin(Program& program, int line, double right, int show,
                          std::string_view text);
void writePromptTextWithin(Program& program, int line, double right, std::string_view text,
                           int colour);

// Fills the prompt area with colour 0 and redraws its right edge (and, in the Ansicht
// menu, its top edge); eraseTop != 0 erases the top edge first. Leaves transformation 20.
void clearPromptArea(Program& program, int eraseTop);
// Empties the picture area, its letters forgotten; its frame stays, and the PostScript
// mark while writing is on. Leaves transformation 1.
void clearPicture(Program& program);

// The rectangle of text on the line, its left side moved to column (a fraction of a
// column places it between two), its top raised by 0.1; drawn in colour (hatched when
// hatched != 0). The text itself is not written. Leaves transformation 20.
PromptButton promptButton(Program& program, int line, double column, int colour,
                          std::string_view text, int hatched, double value);
// The corners of that rectangle, nothing drawn. Leaves transformation 20.
std::array<Gpoint, 4> promptButtonCorners(int line, double column, std::string_view text);
int pointInButton(const Gpoint& point, const PromptButton& button);

// One locator request in the prompt area into the prompt pick: mode 0 the lower half of
// the area only, mode 2 without resetting the mouse or waiting for its buttons. With a
// mouse, keys typed meanwhile are dropped.
void requestPromptPoint(Program& program, int mode);
// After a click: waits until no mouse button is down, so one press is one answer.
void waitForButtonsReleased(Platform& platform);

// The kinds of arrow showArrow draws.
namespace arrow {
inline constexpr int left = 2;
inline constexpr int right = 3;
inline constexpr int up = 4;
inline constexpr int down = 5;
}  // namespace arrow

// An arrow of the kind 0.2 behind text on the line; colour 0 erases it. Leaves
// transformation 1.
void showArrow(Program& program, int kind, int line, int colour, std::string_view text);

// The key symbols of the Form command. Leave transformation 20.
void drawKeyCap(Program& program, int line, int column, int colour);
void drawKeyFrame(Program& program, int line, int column, int colour);

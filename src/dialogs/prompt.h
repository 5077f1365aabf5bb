// The prompt area (transformation 20, window x -2 to 2, y 0 to 8): texts on numbered
// lines, clearing, answer buttons and the locator request limited to the area.
//
// Line n (1 to 8) has its text base at y = 8 - n and starts at x = -1.8; columns are
// 0.25 wide, column c starting at x = -2 + 0.25 c. Texts are code page 437.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "gks/gks.h"
#include "program/prompt_button.h"
#include "program/transformations.h"

struct Platform;
struct Program;

// The text defaults every routine restores: centre/half, textColour, height 0.5,
// expansion 0.6, spacing 0.1.
void setTextDefaults(const Program& program);

// Writes the text on the line in textColour; a text too long for the prompt column in
// the screen font takes its narrow face. Leaves transformation 1 selected.
void showPromptLine(Program& program, int line, std::string_view text);
// Erases exactly what showPromptLine wrote of the text. Leaves transformation 1 selected.
void erasePromptLine(Program& program, int line, std::string_view text);
// Writes UTF-8 texts, in code page 437, on the lines from first on, as showPromptLine.
void showPromptLines(Program& program, int first, std::initializer_list<std::string_view> utf8);
// Writes a text on a line in the given colour; leaves transformation 20 selected.
void writePromptText(Program& program, int line, std::string_view text, int colour);
// The same for a text that must end before x = right instead of the column's edge: it
// takes its narrow face where it would reach past right in the screen font.
void showPromptLineWithin(Program& program, int line, double right, std::string_view text);
void erasePromptLineWithin(Program& program, int line, double right, std::string_view text);
void writePromptTextWithin(Program& program, int line, double right, std::string_view text,
                           int colour);
// Whether the text on the line ends before x = right, in its narrow face at least.
bool promptTextFits(int line, double right, std::string_view text);

// Whether clearPromptArea erases the top edge of the prompt area before it fills it.
enum class TopEdge { kept, erased };

// Fills the prompt area with colour 0 and redraws its right edge (and, in the Ansicht
// menu, its top edge). Leaves transformation 20.
void clearPromptArea(Program& program, TopEdge top = TopEdge::kept);
// Empties the picture area, its letters forgotten; its frame stays, and the PostScript
// mark while writing is on. Leaves transformation 1.
void clearPicture(Program& program);

// The rectangle of text on the line, its left side moved to column (a fraction of a
// column places it between two), its top raised by 0.1; drawn in colour, and hatched
// when hatched. The text itself is not written. Leaves transformation 20.
PromptButton promptButton(Program& program, int line, double column, int colour,
                          std::string_view text, bool hatched, double value);
// The corners of that rectangle, nothing drawn. Leaves transformation 20.
std::array<Gpoint, 4> promptButtonCorners(int line, double column, std::string_view text);
bool pointInButton(const Gpoint& point, const PromptButton& button);

// How a locator request in the prompt area goes: for an answer in the lower half of the
// area only, in the whole area, or held (without resetting the mouse or waiting for its
// buttons, so that a button held down repeats).
enum class PromptRequest { lowerHalf, wholeArea, held };

// What ends a prompt request besides a click in the prompt area or the drive box.
struct PromptEnds {
  bool wheel = false;       // a notch of the mouse wheel: status none, the notch in pickWheel
  bool picture = false;     // a click in the picture area (transformation 1)
  bool typedAhead = false;  // a key typed before the request began (else such keys are dropped)
};

// One locator request in the prompt area into the prompt pick. A key ends it too, with
// status none and the key's logical code in pickKey (Alt-P switches PostScript writing
// and asks again).
void requestPromptPoint(Program& program, PromptRequest request, PromptEnds ends = {});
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

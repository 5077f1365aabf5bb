// The choice of the part to keep after a split: the two parts stand side by side in the
// views 18 (left) and 19 (right); the user clicks one, or without a mouse moves a frame
// between them with the cursor keys and keeps the framed one with Return.
#pragma once

#include <optional>

struct Program;

// Shows the choice's prompt and lets the user choose: the view (leftView or rightView) of
// the part chosen, none when the user broke off (Esc, the right mouse button). Leaves
// transformation 1.
std::optional<int> chooseHalf(Program& program);

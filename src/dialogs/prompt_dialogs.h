// The dialogs of the prompt area, each in a mouse and a keyboard form (mousePresent).
// Every dialog erases what it wrote before it returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gks/gks.h"

struct Program;

// Whether askYesNo offers an Undo button beside "Ja" and "Nein".
enum class UndoButton { hidden, shown };

// The answers of askYesNo: "Ja", "Nein", and Undo (also Esc, "u" and the right mouse
// button when no Undo button is shown).
enum class Answer { undo, no, yes };

// The question on line - 1 (broken onto line - 2 when it is too long for the box), the
// answers on line. Leaves transformation 1.
Answer askYesNo(Program& program, int line, std::string_view question,
                UndoButton undo = UndoButton::hidden);

// Waits until the user confirms: a click on "Ok", or any key. Leaves transformation 1.
void waitForOk(Program& program, int line);

// "mißlungen..." on the line, until the user confirms on okLine (waitForOk).
void reportFailure(Program& program, int line, int okLine);

// A text of at most maxLength (at most 40) characters as editPromptText takes them, the
// line showing its end when it is longer than the line; none after Esc (or, with a mouse,
// the right button). Keys typed before it starts are dropped. Leaves transformation 1.
std::optional<std::string> readPromptText(Program& program, int line, int maxLength);

// A blinking cursor at the column of the line until a key comes; returns its logical
// code (key::esc for a press of the right button, with rightButtonIsEsc). Leaves
// transformation 20.
int blinkKey(Program& program, int line, int column, bool rightButtonIsEsc = false);

// Writes a blank at the point, alternately in textColour and colour 0 (a blinking block),
// in the transformation and alignment selected now, until a key comes; returns its code.
int blinkUntilKey(Program& program, const Gpoint& at, bool rightButtonIsEsc = false);

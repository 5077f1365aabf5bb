// The key reader of the interactive commands: keys from the keyboard, or with a mouse
// clicks on the buttons of the current prompt layout (the table promptButtons).
#pragma once

#include <string_view>

struct Program;

inline constexpr int promptButtonCount = 12;

// What readCommandKey answers when the left button went down in the picture while
// pictureDrags is set: the drag is the caller's.
inline constexpr int pictureDrag = -2;

// Whether keys pressed before readCommandKey began count (the dialogs that take every
// press) or are dropped.
enum class TypedAhead { dropped, kept };

// The next key, also with a mouse; with a mouse, also the key code of the first button of
// the table that holds the clicked point (Esc for the right button), or of a notch of the
// wheel (wheelKeys). A button held down repeats its key five times a second, except
// Return and Esc.
int readCommandKey(Program& program, TypedAhead typedAhead = TypedAhead::dropped);

// Where a button of the table goes: the entries first to last it fills, and the line and
// column of its text on the prompt area. An invisible button is drawn in colour 0: it is
// clicked, not seen.
struct ButtonPlace {
  int first = 0;
  int last = 0;
  int line = 1;
  int column = 0;
  bool visible = true;
};

// Makes the button (promptButton with hatched 0, value keyCode) and puts it into the
// entries of the table. Leaves transformation 20 selected.
void setPromptButtons(Program& program, const ButtonPlace& place, std::string_view text,
                      int keyCode);

// Makes the entries first to last hold no button: no click stands for them.
void clearPromptButtons(Program& program, int first, int last);

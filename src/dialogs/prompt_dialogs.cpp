#include "dialogs/prompt_dialogs.h"

#include <algorithm>
#include <array>

#include "dialogs/drive_box.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_text.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

constexpr int longestText = 19;
constexpr std::string_view answersWithUndo = "Ja  Nein  Undo";
constexpr std::string_view answersWithoutUndo = "   Ja  Nein";
constexpr std::string_view keyHint = "-Druck J / N-";
constexpr std::string_view okText = "  Ok";
constexpr std::string_view leaveText = "Verlassen:   ";

struct YesNoButtons {
  PromptButton yes, no, undo;
};

// The box of a question: its left and right sides.
constexpr double boxLeft = -2, boxRight = 1.9;
// The first of the three answer buttons begins halfway between the box's left side and
// its word "Ja", so that it does not lie on the box.
constexpr double firstAnswerColumn = 0.4;

// Without Undo its button is still there, drawn in colour 0.
YesNoButtons drawAnswerButtons(Program& program, int line, UndoButton undoButton, int colour) {
  if (undoButton == UndoButton::shown) {
    return {promptButton(program, line, firstAnswerColumn, colour, "Ja ", false, 0),
            promptButton(program, line, 4, colour, "    Nein ", false, 0),
            promptButton(program, line, 10, colour, "          Undo", false, 0)};
  }
  return {promptButton(program, line, 3, colour, "   Ja", false, 0),
          promptButton(program, line, 7, colour, "       Nein", false, 0),
          promptButton(program, line, 13, 0, "          Undo", false, 0)};
}

void drawQuestionBox(int line, int colour) {
  const double bottom = 7.5 - line;
  const double top = 9.75 - line;
  gselnormtran(promptTransformation);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(std::array<Gpoint, 4>{
      {{boxLeft, bottom}, {boxRight, bottom}, {boxRight, top}, {boxLeft, top}}});
}

Answer answerByMouse(Program& program, const YesNoButtons& buttons) {
  const PromptState& prompt = program.prompt;
  for (;;) {
    requestPromptPoint(program, PromptRequest::lowerHalf);
    if (prompt.pickStatus == GNONE) return Answer::undo;
    if (prompt.pickTransform == driveBoxTransformation) continue;
    // "Nein" first: it wins where its rectangle touches "Ja".
    if (pointInButton(prompt.pickPoint, buttons.no)) return Answer::no;
    if (pointInButton(prompt.pickPoint, buttons.yes)) return Answer::yes;
    if (pointInButton(prompt.pickPoint, buttons.undo)) return Answer::undo;
  }
}

// hinted tells whether the hint for other keys was shown.
Answer answerByKeys(Program& program, int line, bool& hinted) {
  for (;;) {
    const int key = flushAndReadKey(program);
    if (key == 'J' || key == 'j') return Answer::yes;
    if (key == 'N' || key == 'n') return Answer::no;
    if (key == key::esc || key == 'U' || key == 'u') return Answer::undo;
    showPromptLine(program, line + 1, keyHint);
    hinted = true;
  }
}

}  // namespace

Answer askYesNo(Program& program, int line, std::string_view question, UndoButton undoButton) {
  // A question too long for the box in the screen font takes the narrow face.
  writePromptTextWithin(program, line - 1, boxRight, question, 0);
  gsettextcolour(program.layout.textColour);
  drawQuestionBox(line, 1);
  const bool withUndo = undoButton == UndoButton::shown;
  showPromptLine(program, line, withUndo ? answersWithUndo : answersWithoutUndo);
  const YesNoButtons buttons = drawAnswerButtons(program, line, undoButton, 1);
  bool hinted = false;
  const Answer answer = program.prompt.mousePresent ? answerByMouse(program, buttons)
                                                    : answerByKeys(program, line, hinted);

  drawAnswerButtons(program, line, undoButton, 0);
  drawQuestionBox(line, 0);
  erasePromptLineWithin(program, line - 1, boxRight, question);
  erasePromptLine(program, line, answersWithUndo);
  // Only a hint that was shown is erased: the line below may hold the caller's text.
  if (hinted) erasePromptLine(program, line + 1, keyHint);
  return answer;
}

void waitForOk(Program& program, int line) {
  if (!program.prompt.mousePresent) {
    showPromptLine(program, line, leaveText);
    blinkKey(program, line, 10);
    erasePromptLine(program, line, leaveText);
    return;
  }
  showPromptLine(program, line, okText);
  const PromptButton ok = promptButton(program, line, 2, 1, okText, false, 0);
  const PromptState& prompt = program.prompt;
  do {
    requestPromptPoint(program, PromptRequest::lowerHalf);
  } while (prompt.pickStatus == GNONE || prompt.pickTransform != promptTransformation ||
           !pointInButton(prompt.pickPoint, ok));
  promptButton(program, line, 2, 0, okText, false, 0);
  erasePromptLine(program, line, okText);
}

void reportFailure(Program& program, int line, int okLine) {
  showPromptLine(program, line, cp437("mißlungen..."));
  waitForOk(program, okLine);
}

std::string readPromptText(Program& program, int line, int maxLength) {
  maxLength = std::min(maxLength, longestText);
  const int ink = program.layout.inkColour;
  std::string text;
  int key = 0;
  flushKeys(program.platform);
  while ((key = blinkKey(program, line, static_cast<int>(text.size()))) != key::enter &&
         key != key::esc) {
    const TextEdit edit = editPromptText(text, key, maxLength);
    // A removed character is overwritten by a blank.
    if (edit == TextEdit::appended) writePromptText(program, line, text, ink);
    if (edit == TextEdit::removed) writePromptText(program, line, text + ' ', ink);
  }
  erasePromptLine(program, line, text);
  gsettextcolour(ink);
  if (key == key::esc) text.clear();
  return text;
}

int blinkUntilKey(Program& program, const Gpoint& at) {
  int key = 0;
  while (key == 0 && !keyWaiting(program.platform)) {
    gsettextcolour(program.layout.textColour);
    gtext(at, " ");
    key = readKeyTimed(program);
    if (key != 0) break;
    gsettextcolour(0);
    gtext(at, " ");
    key = readKeyTimed(program);
  }
  gsettextcolour(program.layout.textColour);
  return key != 0 ? key : readKey(program);
}

int blinkKey(Program& program, int line, int column) {
  const Gpoint at{-1.8 + 0.25 * column, 8.0 - line};
  gselnormtran(promptTransformation);
  gsettextalign({GAH_LEFT, GAV_BOTTOM});
  const int key = blinkUntilKey(program, at);
  gtext(at, " ");
  gsettextalign({GAH_CENTRE, GAV_HALF});
  return key;
}

#include "dialogs/prompt_dialogs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "dialogs/drive_box.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_text.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

constexpr int longestText = 40;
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

// The question's lines: upper is empty unless the question is too long for the box even
// in the narrow face; it is then broken at the last blank that lets its first part fit.
struct QuestionLines {
  std::string_view upper, lower;
};

QuestionLines questionLines(int line, std::string_view question) {
  if (promptTextFits(line - 1, boxRight, question)) return {{}, question};
  for (std::size_t blank = question.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = question.rfind(' ', blank - 1)) {
    if (promptTextFits(line - 2, boxRight, question.substr(0, blank))) {
      return {question.substr(0, blank), question.substr(blank + 1)};
    }
  }
  return {{}, question};
}

// The box encloses the answers and the question's lines above them.
void drawQuestionBox(int line, bool tall, int colour) {
  const double bottom = 7.5 - line;
  const double top = 9.75 - line + (tall ? 1 : 0);
  gselnormtran(promptTransformation);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(std::array<Gpoint, 4>{
      {{boxLeft, bottom}, {boxRight, bottom}, {boxRight, top}, {boxLeft, top}}});
}

// While it lives the program watches the presses of the buttons in its timed waits.
class PressWatch {
 public:
  PressWatch(Platform& platform, bool watching)
      : platform_(platform), was_(std::exchange(platform.watchingPresses, watching)) {}
  ~PressWatch() { platform_.watchingPresses = was_; }
  PressWatch(const PressWatch&) = delete;
  PressWatch& operator=(const PressWatch&) = delete;

 private:
  Platform& platform_;
  bool was_;
};

// The answer a key gives, when it gives one.
std::optional<Answer> answerOfKey(int key) {
  if (key == 'J' || key == 'j') return Answer::yes;
  if (key == 'N' || key == 'n') return Answer::no;
  if (key == key::esc || key == 'U' || key == 'u') return Answer::undo;
  return std::nullopt;
}

// Clicks on the buttons, and the keys of the keyboard form; a key that answers nothing is
// passed over.
Answer answerByMouse(Program& program, const YesNoButtons& buttons) {
  const PromptState& prompt = program.prompt;
  for (;;) {
    requestPromptPoint(program, PromptRequest::lowerHalf);
    if (prompt.pickKey) {
      if (const std::optional<Answer> answer = answerOfKey(*prompt.pickKey)) return *answer;
      continue;
    }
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
    if (const std::optional<Answer> answer = answerOfKey(flushAndReadKey(program))) return *answer;
    showPromptLine(program, line + 1, keyHint);
    hinted = true;
  }
}

}  // namespace

Answer askYesNo(Program& program, int line, std::string_view question, UndoButton undoButton) {
  // A question too long for the box in the screen font takes the narrow face.
  const QuestionLines lines = questionLines(line, question);
  const bool tall = !lines.upper.empty();
  if (tall) writePromptTextWithin(program, line - 2, boxRight, lines.upper, 0);
  writePromptTextWithin(program, line - 1, boxRight, lines.lower, 0);
  gsettextcolour(program.layout.textColour);
  drawQuestionBox(line, tall, 1);
  const bool withUndo = undoButton == UndoButton::shown;
  showPromptLine(program, line, withUndo ? answersWithUndo : answersWithoutUndo);
  const YesNoButtons buttons = drawAnswerButtons(program, line, undoButton, 1);
  bool hinted = false;
  const Answer answer = program.prompt.mousePresent ? answerByMouse(program, buttons)
                                                    : answerByKeys(program, line, hinted);

  drawAnswerButtons(program, line, undoButton, 0);
  drawQuestionBox(line, tall, 0);
  if (tall) erasePromptLineWithin(program, line - 2, boxRight, lines.upper);
  erasePromptLineWithin(program, line - 1, boxRight, lines.lower);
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
  // A click on Ok or any key; the right button does not dismiss it.
  do {
    requestPromptPoint(program, PromptRequest::lowerHalf);
  } while (!prompt.pickKey &&
           (prompt.pickStatus == GNONE || prompt.pickTransform != promptTransformation ||
            !pointInButton(prompt.pickPoint, ok)));
  promptButton(program, line, 2, 0, okText, false, 0);
  erasePromptLine(program, line, okText);
}

void reportFailure(Program& program, int line, int okLine) {
  showPromptLine(program, line, cp437("mißlungen..."));
  waitForOk(program, okLine);
}

std::optional<std::string> readPromptText(Program& program, int line, int maxLength) {
  maxLength = std::min(maxLength, longestText);
  const int ink = program.layout.inkColour;
  std::string text;
  int key = 0;
  flushKeys(program.platform);
  // With a mouse the right button is Esc; presses before the input are not for it.
  const bool rightButtonIsEsc = program.prompt.mousePresent;
  if (rightButtonIsEsc) mouseTakePresses(program.platform);
  const PressWatch watching(program.platform, rightButtonIsEsc);
  const auto cursorColumn = [&] { return static_cast<int>(shownPromptText(text).size()); };
  while ((key = blinkKey(program, line, cursorColumn(), rightButtonIsEsc)) != key::enter &&
         key != key::esc) {
    const std::string before = shownPromptText(text);
    if (editPromptText(text, key, maxLength) == TextEdit::ignored) continue;
    // What is shown is written again; a column it no longer fills is overwritten by a blank.
    const std::string shown = shownPromptText(text);
    writePromptText(program, line, shown.size() < before.size() ? shown + ' ' : shown, ink);
  }
  erasePromptLine(program, line, shownPromptText(text));
  gsettextcolour(ink);
  if (key == key::esc) return std::nullopt;
  return text;
}

int blinkUntilKey(Program& program, const Gpoint& at, bool rightButtonIsEsc) {
  const PressEnds pressEnds = rightButtonIsEsc ? PressEnds::rightButton : PressEnds::no;
  int key = 0;
  while (key == 0 && !keyWaiting(program.platform)) {
    gsettextcolour(program.layout.textColour);
    gtext(at, " ");
    key = readKeyTimed(program, shortPauseMs, pressEnds);
    if (key != 0) break;
    gsettextcolour(0);
    gtext(at, " ");
    key = readKeyTimed(program, shortPauseMs, pressEnds);
  }
  gsettextcolour(program.layout.textColour);
  // The right button's press is over once it is released: it chooses nothing afterwards.
  if (rightButtonIsEsc && key == key::esc) waitForButtonsReleased(program.platform);
  return key != 0 ? key : readKey(program);
}

int blinkKey(Program& program, int line, int column, bool rightButtonIsEsc) {
  const Gpoint at{-1.8 + 0.25 * column, 8.0 - line};
  gselnormtran(promptTransformation);
  gsettextalign({GAH_LEFT, GAV_BOTTOM});
  const int key = blinkUntilKey(program, at, rightButtonIsEsc);
  gtext(at, " ");
  gsettextalign({GAH_CENTRE, GAV_HALF});
  return key;
}

/*
 * Runs a small dialog that edits one length in the prompt area and returns it, or nothing after
 * Esc. Two states live side by side in the loop: the number changed by the arrows and the text
 * typed so far, which takes precedence while it is not empty. Each accepted key changes one of
 * them and rewrites the value line.
 */
#include "commands/common/centimetre_prompt.h"

#include <algorithm>
#include <cmath>

#include "commands/common/command_keys.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "program/program.h"
#include "program/transformations.h"
#include "text/decimal_text.h"

namespace {

constexpr int valueLine = 2;
constexpr std::size_t longestTyped = 6;

void showChoices(Program& program) {
  if (!program.prompt.mousePresent) {
    showPromptLine(program, 5, "Auf/Ab: 1 cm");
    showPromptLine(program, 6, "Return: Ok");
    showPromptLine(program, 7, "Esc: Undo");
    return;
  }
  showPromptLine(program, 5, "Mehr");
  setPromptButtons(program, {.first = 1, .last = 1, .line = 5}, " Mehr", key::up);
  showPromptLine(program, 6, "Weniger");
  setPromptButtons(program, {.first = 2, .last = 2, .line = 6}, " Weniger", key::down);
  showPromptLine(program, 7, "Ok");
  setPromptButtons(program, {.first = 3, .last = 3, .line = 7}, " Ok", key::enter);
  showPromptLine(program, 8, "Undo");
  setPromptButtons(program, {.first = 4, .last = 4, .line = 8}, " Undo", key::esc);
}

// The whole text has to be a number above 0: "7,5" becomes 7.5, while "0" or a lone comma gives
// nullopt.
std::optional<double> typedValue(const std::string& typed) {
  std::string text = typed;
  std::replace(text.begin(), text.end(), ',', '.');
  const std::optional<DecimalRead> read = readDecimal(text);
  if (!read || read->length != text.size() || read->value <= 0) return std::nullopt;
  return read->value;
}

// The value shown while it is changed: shown text erased and written anew.
class ValueLine {
 public:
  ValueLine(Program& program, std::string text) : program_(program), text_(std::move(text)) {
    showPromptLine(program_, valueLine, text_);
  }
  // The old text is kept because erasePromptLine needs exactly what was written before.
  void show(std::string text) {
    erasePromptLine(program_, valueLine, text_);
    text_ = std::move(text);
    showPromptLine(program_, valueLine, text_);
  }

 private:
  Program& program_;
  std::string text_;
};

bool isNumberKey(int key) {
  return (key >= '0' && key <= '9') || key == ',' || key == '.';
}

}  // namespace

std::string centimetreText(double cm) {
  // Cuts to tenths instead of rounding: 7.39 gives "7,3". The 1e-6 keeps a value a hair too low,
  // such as 7.29999999, from showing as 7,2.
  std::string text = fixedDecimals(std::floor(cm * 10 + 1e-6) / 10, 1);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::optional<double> askCentimetres(Program& program, const CentimetreQuestion& question) {
  clearPromptArea(program);
  clearPromptButtons(program, 0, promptButtonCount - 1);
  showPromptLine(program, 1, question.title);
  if (!question.note.empty()) showPromptLine(program, 3, question.note);
  showChoices(program);
  double value = question.value;
  std::string typed;
  ValueLine line(program, "  " + centimetreText(value));
  std::optional<double> answer;
  for (;;) {
    const int key = readCommandKey(program);
    if (key == key::esc) break;
    if (key == key::enter) {
      // Without typing, the unrounded value is returned, so 7.39 stays 7.39 although "7,3" is
      // shown. Text that is no valid length is dropped and the dialog goes on.
      answer = typed.empty() ? std::optional<double>(value) : typedValue(typed);
      if (answer) break;
      typed.clear();
    } else if (key == key::up || key == key::down) {
      const double step = key == key::up ? 1 : -1;
      // Steps land on whole centimetres: 7.3 goes up to 8 and down to 6, unless the limits
      // intervene. They start from value, not from typed text, and std::clamp requires least <=
      // most.
      value = std::clamp(std::floor(value + step + 1e-6), question.least, question.most);
      typed.clear();
    } else if (key == key::backspace && !typed.empty()) {
      typed.pop_back();
    } else if (isNumberKey(key) && typed.size() < longestTyped) {
      typed += static_cast<char>(key);
    } else {
      continue;
    }
    line.show("  " + (typed.empty() ? centimetreText(value) : typed));
  }
  clearPromptButtons(program, 0, promptButtonCount - 1);
  clearPromptArea(program);
  gselnormtran(pictureView);
  return answer;
}

#include "dialogs/notice.h"

#include <string>
#include <vector>

#include "dialogs/prompt.h"
#include "dialogs/prompt_lines.h"
#include "platform/cp437.h"
#include "program/program.h"

namespace {

// The longest name Speichern takes, 40 characters and ".p", fills at most four lines of
// the narrow face (two lines that cannot be joined hold more than 20 characters); a
// longer name, a printer's, shows its start.
constexpr std::size_t nameLines = 4;

std::vector<std::string> noticeLines(const PromptState& prompt, int lineCount) {
  std::vector<std::string> lines = promptLines(prompt.noticeHead);
  std::vector<std::string> name = promptLines(prompt.noticeName, narrowLineWidth);
  if (name.size() > nameLines) name.resize(nameLines);
  lines.insert(lines.end(), name.begin(), name.end());
  if (static_cast<int>(lines.size()) <= lineCount) return lines;
  // One line: both when they fit, else the name, which tells where the work went.
  const std::string both =
      prompt.noticeName.empty() ? prompt.noticeHead : prompt.noticeHead + ' ' + prompt.noticeName;
  const bool fits = both.size() <= narrowLineWidth || prompt.noticeName.empty();
  const std::string& line = fits ? both : prompt.noticeName;
  return {line.substr(0, narrowLineWidth)};
}

}  // namespace

void postNotice(Program& program, std::string_view head, std::string_view name) {
  clearNotice(program);
  program.prompt.noticeHead = cp437(head);
  program.prompt.noticeName = cp437(name);
}

void showNotice(Program& program, int lineCount) {
  PromptState& prompt = program.prompt;
  if (prompt.noticeHead.empty() || !prompt.noticeShown.empty()) return;
  prompt.noticeShown = noticeLines(prompt, lineCount);
  int line = 1;
  for (const std::string& text : prompt.noticeShown) showPromptLine(program, line++, text);
}

void clearNotice(Program& program) {
  PromptState& prompt = program.prompt;
  if (!prompt.noticeShown.empty()) {
    int tnr = 1;
    ginqcurntrannum(&tnr);
    int line = 1;
    for (const std::string& text : prompt.noticeShown) erasePromptLine(program, line++, text);
    gselnormtran(tnr);
  }
  prompt.noticeHead.clear();
  prompt.noticeName.clear();
  prompt.noticeShown.clear();
}

/*
 * Shows a failure's reason on the prompt, placed by reasonLine, before reportFailure adds the
 * failure line and the confirmation. reportFailureOf first writes the uncut reason to standard
 * error, then takes the same path.
 */
#include "dialogs/failure_report.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "dialogs/prompt_lines.h"
#include "platform/cp437.h"

namespace {

constexpr std::size_t reasonLines = 3;

}  // namespace

int reasonLine(int count, const FailureLines& lines) {
  if (lines.line - lines.firstFree >= count) return lines.line - count;
  if (lines.okLine - lines.line - 1 >= count) return lines.line + 1;
  return lines.okLine + 1;
}

void reportFailureOf(Program& program, const std::filesystem::path& file, std::string_view reason,
                     const FailureLines& lines) {
  std::string oneLine(reason);
  std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
  std::fprintf(stderr, "vistrano: %s: %s\n", file.filename().c_str(), oneLine.c_str());
  reportFailureWhy(program, reason, lines);
}

void reportFailureWhy(Program& program, std::string_view reason, const FailureLines& lines) {
  std::vector<std::string> texts = promptLines(cp437(reason));
  // Cut before reasonLine is asked, so the place fits the lines really shown.
  if (texts.size() > reasonLines) texts.resize(reasonLines);
  int at = reasonLine(static_cast<int>(texts.size()), lines);
  for (const std::string& text : texts) showPromptLine(program, at++, text);
  reportFailure(program, lines.line, lines.okLine);
}

#include "commands/common/print_screen.h"

#include <optional>
#include <string>

#include "dialogs/failure_report.h"
#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "files/failure_text.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// Whether to print although no printer is ready: "Ja" saves the hardcopy as a file.
bool printAnyway(Program& program) {
  ringBell(program.platform);
  clearPromptArea(program);
  showPromptLine(program, 1, "Drucker nicht");
  showPromptLine(program, 2, "betriebsbereit.");
  const Answer answer = askYesNo(program, 5, " Doch drucken? ", UndoButton::shown);
  clearPromptArea(program);
  return answer == Answer::yes;
}

// "Drucken" on line 1, the failure on line 2, the Ok on line 4.
constexpr FailureLines failureLines{.line = 2, .okLine = 4, .firstFree = 2};

// A hardcopy that could not be written or was refused by the printer is said so, and why,
// as a failed save is, not passed over in silence.
void reportPrintFailure(Program& program, const Hardcopy& hardcopy) {
  const bool refused = hardcopy.outcome == HardcopyOutcome::refused;
  clearPromptArea(program);
  showPromptLine(program, 1, "Drucken");
  reportFailureOf(program, hardcopy.fileName,
                  refused ? "Drucker lehnt ab" : writeFailureText(hardcopy.error), failureLines);
  clearPromptArea(program);
  // The printer's refusal leaves the hardcopy as a file.
  if (refused) postNotice(program, "gespeichert als", hardcopy.fileName);
}

}  // namespace

void printScreen(Program& program) {
  const std::optional<std::string> printer = readyPrinter();
  if (printer || printAnyway(program)) {
    const Hardcopy hardcopy = printHardcopy(program.platform, printer);
    if (hardcopy.outcome == HardcopyOutcome::printed) {
      ringBell(program.platform);
      postNotice(program, "gedruckt auf", *printer);
    } else if (hardcopy.outcome == HardcopyOutcome::saved) {
      ringBell(program.platform);
      postNotice(program, "gespeichert als", hardcopy.fileName);
    } else {
      reportPrintFailure(program, hardcopy);
    }
  }
  gselnormtran(pictureView);
}

#include "commands/common/print_screen.h"

#include <optional>
#include <string>

#include "dialogs/notice.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "program/program.h"

namespace {

// Whether to print although no printer is ready: "Ja" saves the hardcopy as a file.
bool printAnyway(Program& program) {
  ringBell(program.platform);
  clearPromptArea(program, 0);
  showPromptLine(program, 1, 1, "Drucker nicht");
  showPromptLine(program, 2, 1, "betriebsbereit.");
  const int answer = askYesNo(program, 5, " Doch drucken? ", 1);
  clearPromptArea(program, 0);
  return answer == 2;
}

// A hardcopy that could not be written or was refused by the printer is said so, as a
// failed save is, not passed over in silence.
void reportPrintFailure(Program& program) {
  showPromptLine(program, 1, 1, "Drucken");
  reportFailure(program, 2, 4);
  clearPromptArea(program, 0);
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
      reportPrintFailure(program);
    }
  }
  gselnormtran(1);
}

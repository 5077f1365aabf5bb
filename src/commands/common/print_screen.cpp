#include "commands/common/print_screen.h"

#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// Whether to print although the printer is not ready.
bool printAnyway(Program& program) {
  ringBell(program.platform);
  clearPromptArea(program);
  showPromptLine(program, 1, "Drucker nicht");
  showPromptLine(program, 2, "betriebsbereit.");
  const Answer answer = askYesNo(program, 5, " Doch drucken? ", UndoButton::shown);
  clearPromptArea(program);
  return answer == Answer::yes;
}

// A hardcopy that could not be written or was refused by the printer is said so, as a
// failed save is, not passed over in silence.
void reportPrintFailure(Program& program) {
  showPromptLine(program, 1, "Drucken");
  reportFailure(program, 2, 4);
  clearPromptArea(program);
}

}  // namespace

void printScreen(Program& program) {
  const bool ready = printerReady();
  if (ready || printAnyway(program)) {
    if (printHardcopy(program.platform, ready)) {
      ringBell(program.platform);
    } else {
      reportPrintFailure(program);
    }
  }
  gselnormtran(pictureView);
}

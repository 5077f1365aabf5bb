/*
 * Requests the end only after "Ja" and once mayEndWithWork agrees; any other answer skips the
 * question about unsaved work.
 */
#include "commands/koerper/quit_command.h"

#include "commands/koerper/unsaved_work.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/platform.h"
#include "program/program.h"

void quitCommand(Program& program) {
  ringBell(program.platform);
  if (askYesNo(program, 6, "   Beenden?   ") == Answer::yes && mayEndWithWork(program)) {
    program.shell.quitRequested = true;
  }
}

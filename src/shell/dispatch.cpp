#include "shell/dispatch.h"

#include <array>

#include "program/program.h"
#include "shell/info.h"
#include "shell/load_command.h"
#include "shell/print.h"
#include "shell/quit_command.h"
#include "shell/save_command.h"

namespace {

using Command = void (*)(Program&);

// Menu by menu, entries 1 to 6; an empty entry does nothing.
constexpr std::array<std::array<Command, 6>, 5> commands = {{
    {loadCommand, saveCommand, printScreen, quitCommand, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {infoCommand, copyNoticeCommand, printScreen, nullptr, nullptr, nullptr},
}};

}  // namespace

void dispatchMenuCommand(Program& program) {
  const int menu = program.shell.currentMenu;
  const int entry = program.shell.currentEntry;
  if (menu < 1 || menu > 5 || entry < 1 || entry > 6) return;
  if (const Command command = commands[menu - 1][entry - 1]; command != nullptr) command(program);
}

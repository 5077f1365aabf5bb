#include "shell/dispatch.h"

#include <array>
#include <vector>

#include "commands/ansicht/net_command.h"
#include "commands/ansicht/turn_view.h"
#include "commands/ansicht/view_commands.h"
#include "commands/common/print_screen.h"
#include "commands/extras/extras_commands.h"
#include "commands/extras/undo_split.h"
#include "commands/info/info.h"
#include "commands/koerper/load_command.h"
#include "commands/koerper/picture_command.h"
#include "commands/koerper/quit_command.h"
#include "commands/koerper/save_command.h"
#include "commands/schnitt/cut_commands.h"
#include "commands/schnitt/execute_cut.h"
#include "commands/schnitt/family.h"
#include "commands/schnitt/form.h"
#include "commands/schnitt/move_cut.h"
#include "program/program.h"

namespace {

using Command = void (*)(Program&);

// Schnitt > Erzeugen: three points, then the cut through them, until one is accepted or
// the choice of points is cancelled.
void createCut(Program& program) {
  std::vector<Vertex> pickedPoints;
  do {
    pickCutPoints(program, pickedPoints);
  } while (!confirmCut(program, pickedPoints));
}

// Ansicht > Zentral and Stereo: the projection, then the eye distance.
void centralWithEye(Program& program) {
  setCentral(program);
  adjustEyeDistance(program);
}
void stereoWithEye(Program& program) {
  setStereo(program);
  adjustEyeDistance(program);
}

// Extras > Massiv switches between hidden edges dashed and not drawn.
void switchSolidMode(Program& program) {
  setSolidMode(program, !program.view.massive);
}

// Menu by menu, entries 1 to 6; an empty entry does nothing.
constexpr std::array<std::array<Command, 6>, 5> commands = {{
    {loadCommand, saveCommand, printScreen, quitCommand, pictureCommand, nullptr},
    {deleteCut, createCut, moveCut, showFamily, showForm, executeCut},
    {resizeView, turnView, setParallel, centralWithEye, stereoWithEye, showNet},
    {undoSplit, toggleHatching, togglePointsOnEdges, toggleCutOrientation, switchSolidMode,
     toggleNames},
    {infoCommand, copyNoticeCommand, printScreen, nullptr, nullptr, nullptr},
}};

}  // namespace

void dispatchMenuCommand(Program& program) {
  const int menu = program.shell.currentMenu;
  const int entry = program.shell.currentEntry;
  if (menu < 1 || menu > 5 || entry < 1 || entry > 6) return;
  if (const Command command = commands[menu - 1][entry - 1]; command != nullptr) command(program);
}

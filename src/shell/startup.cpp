#include "shell/startup.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "commands/common/scene_redraw.h"
#include "commands/koerper/unsaved_work.h"
#include "dialogs/prompt.h"
#include "gks/gks.h"
#include "platform/drives.h"
#include "platform/platform.h"
#include "program/program.h"
#include "shell/calibration.h"
#include "shell/dispatch.h"
#include "shell/layout.h"
#include "shell/menu.h"
#include "shell/run_folders.h"
#include "shell/start_file.h"
#include "shell/title_screen.h"

namespace {

// The size must equal the number of strings: with too few, the rest would be null pointers handed
// to fputs.
constexpr std::array<const char*, 11> helpText = {
    "\n\t/A\tU kunt een andere schermverhouding opgeven.\n",
    "\t\tDeze wordt bewaard in de file SCHERM.AFM.\n",
    "\t\tDe volgende keer dat u het programma start wordt de verhouding\n",
    "\t\tuit deze file gelezen en gebruikt.\n",
    "\n\t/G\tNormaal trekken hoekpunten en verbindingen een selectie aan.\n",
    "\t\tNu gebeurt dat niet meer.\n",
    "\n\t/P\tHet is mogelijk om tekeningen in postscript naar de file\n",
    "\t\tRE.VA te schrijven.\n",
    "\t\tTijdens werken met het programma activeer je dit schrijven met\n",
    "\t\t<Alt> P, uitzetten gaat ook weer met <Alt> P.\n",
    "\nMeer informatie over deze opties vindt u in de handleiding bij het programma.\n\n"};

// After the help text: how to name a file and ask for the version, in German and English.
constexpr std::array<const char*, 2> usageLines = {
    "Aufruf: vistrano [Optionen] [DATEI]: öffnet DATEI (.fig, .p); --version: die Version\n",
    "Usage: vistrano [options] [FILE]: opens FILE (.fig, .p); --version: the version\n"};

bool isHelpWord(std::string_view word) {
  return word == "/?" || word == "-?" || word == "?" || word == "--help" || word == "-h";
}

bool isOptionWord(std::string_view word) {
  for (const std::string_view option : {"/a", "/A", "/g", "/G", "/p", "/P", "--version"}) {
    if (word == option) return true;
  }
  return isHelpWord(word);
}

// A word of two characters after "/" or "-" is an option this program does not know.
bool isUnknownOption(std::string_view word) {
  return word.size() == 2 && (word[0] == '/' || word[0] == '-');
}

void readSwitch(std::string_view word, Options& options) {
  if (word == "/g" || word == "/G") options.fineSnap = true;
  if (word == "/p" || word == "/P") options.psRequested = true;
}

// The process's current directory goes back to the start drive's directory.
void restoreStartDrive(Program& program) {
  Drives& drives = program.fileDialog.drives;
  if (drives.current != program.shell.startDrive)
    makeDriveCurrent(drives, program.shell.startDrive);
}

// The screen after a command was broken off: the prompt area empty, the work drawn.
void showWorkAgain(Program& program) {
  program.slots.netSolid = {};
  clearPromptArea(program, TopEdge::erased);
  clearPicture(program);
  projectScene(program);
  drawScene(program);
}

// Drive C: becomes the run's folder and the screens read scherm.afm where it lies.
void placeRun(Program& program, const RunFolders& folders) {
  program.platform.screenSizeFolder = folders.screenSize;
  Drives& drives = program.fileDialog.drives;
  drives.directories[2] = folders.driveC;
  makeDriveCurrent(drives, 3);
}

// Title screen, then either the calibration or the menu (with the file named on the
// command line) and the main loop. Closing the window asks about unsaved work, also in
// the middle of a command.
void interact(Program& program, const RunFolders& folders, const std::filesystem::path& file) {
  program.platform.workUnsaved = [&program] { return workChanged(program); };
  showTitleScreen(program);
  if (program.shell.quitRequested) {
    const LayoutState& layout = program.layout;
    calibrateScreen(
        program.platform,
        {layout.displaySizeX, layout.displaySizeY, layout.screenAspect, layout.inkColour},
        folders.calibration);
    return;
  }
  buildMenu(program);
  if (!file.empty()) openStartFile(program, file);
  while (!program.shell.quitRequested) {
    // A command broken off by closing the window is undone as a whole.
    const SolidSlots before = program.slots;
    try {
      chooseMenuEntry(program);
      dispatchMenuCommand(program);
      endFailedPostScript(program);
    } catch (const ShutdownRequest& request) {
      if (!request.windowClosed) throw;
      program.slots = before;
      if (!workChanged(program)) throw;
      showWorkAgain(program);
      if (mayEndWithWork(program)) throw;
    }
  }
}

}  // namespace

Options parseOptions(std::span<const std::string_view> args) {
  Options options;
  if (args.empty()) return options;
  if (isHelpWord(args[0])) {
    options.help = true;
    return options;
  }
  if (args[0] == "--version") {
    options.version = true;
    return options;
  }
  options.calibrate = args[0] == "/a" || args[0] == "/A";
  readSwitch(args[0], options);
  if (args.size() > 1) readSwitch(args[1], options);
  for (const std::string_view word : args) {
    if (isOptionWord(word) || isUnknownOption(word)) continue;
    options.file = word;
    break;
  }
  return options;
}

void printHelp(std::FILE* out) {
  for (const char* line : helpText) std::fputs(line, out);
  for (const char* line : usageLines) std::fputs(line, out);
}

void printVersion(std::FILE* out) {
  std::fputs("Vistrano " VISTRANO_VERSION "\n", out);
}

int runProgram(Program& program, const Options& options) {
  if (options.calibrate) program.shell.quitRequested = true;
  if (options.fineSnap) program.pick.snapTolerance = 0.01;
  std::error_code error;
  const std::filesystem::path start = std::filesystem::current_path(error);
  const RunFolders folders = chooseRunFolders(options, start);
  const std::filesystem::path file = options.file.empty() ? "" : start / options.file;
  placeRun(program, folders);
  const FilePtr errorFile = openKernel(program);
  if (!openScreen(program, options.psRequested)) {
    std::fprintf(stderr, "vistrano: no screen of type \"%s\"\n",
                 program.layout.workstationType.c_str());
    gclosegks();
    return 1;
  }
  try {
    interact(program, folders, file);
  } catch (const ShutdownRequest&) {
    // The window was closed or the script is used up: the usual shutdown follows.
  } catch (const ScriptStopped& stop) {
    gemergencyclosegks();
    std::fprintf(stderr, "%s\n", stop.message.c_str());
    return 2;
  }
  restoreStartDrive(program);
  closeWorkstations(program);
  // Drawings that did not reach re.va show in the exit status.
  return program.postscript.writeFailed ? 1 : 0;
}

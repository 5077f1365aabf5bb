/*
 * Shows a text in the picture area or a notice in the prompt area and holds it until the user
 * confirms. For info.txt, showInfoText switches to the start drive, finds and reads the file,
 * writes its lines and switches back, whether or not the file was found. toStartDrive and
 * backFromStartDrive form a pair that passes the former drive along in savedDrive.
 */
#include "commands/info/info.h"

#include <array>
#include <filesystem>

#include "commands/common/user_files.h"
#include "commands/info/info_text.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "model/file_io.h"
#include "platform/cp437.h"
#include "platform/drives.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"

namespace {

// One short line per prompt line: at most 15 characters.
constexpr std::array<const char*, 7> copyNotice = {
    "Vistrano ist", "freie Software", "(MIT-Lizenz).",  "Kopieren und",
    "Weitergeben",  "sind erlaubt,",  "siehe LICENSE.",
};

// A drive answers when its directory can be read and made the current directory.
bool makeCurrentIfItAnswers(Program& program, int drive) {
  Drives& drives = program.fileDialog.drives;
  const std::filesystem::path dir = driveDirectory(drives, drive);
  // The order matters: the drive is made current only after its directory is known and it has
  // proved ready, so a failed check leaves the current drive alone.
  return !dir.empty() && !driveNotReady(dir) && makeDriveCurrent(drives, drive);
}

void writeInfoLines(const Program& program, const std::vector<std::string>& lines) {
  gselnormtran(pictureView);
  gsettextalign({GAH_LEFT, GAV_HALF});
  gsettextcolour(program.layout.textColour);
  gsetcharheight(0.1);
  // The narrow face: 70 characters fit across the picture.
  gsettextfontprec({2, 0});
  // The lines go down in steps of 0.1 from 0.9; the 19 lines that infoLines gives at most end at
  // 0.9 - 18 * 0.1 = -0.9.
  double y = 0.9;
  for (const std::string& line : lines) {
    gtext({-0.95, y}, line);
    y -= 0.1;
  }
  // Text attributes stay in force until they are set again, so alignment, height and font are set
  // back for texts drawn later.
  gsettextalign({GAH_CENTRE, GAV_HALF});
  gsetcharheight(0.5);
  gsettextfontprec({1, 0});
}

void redrawPicture(Program& program) {
  for (Solid* solid : {&program.slots.workSolid, &program.slots.section}) {
    // A solid without edges, such as a released section, is skipped.
    if (!solid->edges.empty()) drawSolid(program, *solid, pictureView);
  }
}

}  // namespace

bool showInfoText(Program& program) {
  int savedDrive = 0;
  if (!toStartDrive(program, savedDrive)) {
    backFromStartDrive(program, savedDrive);
    return false;
  }
  const auto file = findFileAnyCase(
      driveDirectory(program.fileDialog.drives, program.shell.startDrive), "info.txt");
  // The limit is 19 * 72 = 1368 characters, enough to fill all the lines, so a long file is not
  // read to its end.
  const auto text = file ? readUserTextStart(*file, infoCharacters) : std::nullopt;
  if (text) writeInfoLines(program, infoLines(*text));
  backFromStartDrive(program, savedDrive);
  return text.has_value();
}

void infoCommand(Program& program) {
  clearPicture(program);
  if (!showInfoText(program)) {
    showPromptLine(program, 2, "The file:");
    showPromptLine(program, 3, "INFO.TXT");
    showPromptLine(program, 4, "with info-text");
    showPromptLine(program, 5, "not found.");
  }
  waitForOk(program, 7);
  clearPromptArea(program);
  clearPicture(program);
  redrawPicture(program);
}

void copyNoticeCommand(Program& program) {
  for (int line = 1; line <= static_cast<int>(copyNotice.size()); ++line) {
    showPromptLine(program, line, cp437(copyNotice[line - 1]));
  }
  waitForOk(program, 8);
  clearPromptArea(program);
  gselnormtran(pictureView);
}

bool toStartDrive(Program& program, int& savedDrive) {
  savedDrive = program.fileDialog.drives.current;
  return makeCurrentIfItAnswers(program, program.shell.startDrive);
}

void backFromStartDrive(Program& program, int savedDrive) {
  if (savedDrive != program.shell.startDrive) makeCurrentIfItAnswers(program, savedDrive);
}

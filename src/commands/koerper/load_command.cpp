#include "commands/koerper/load_command.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commands/koerper/unsaved_work.h"
#include "dialogs/drive_box.h"
#include "dialogs/failure_report.h"
#include "dialogs/file_list.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "model/work_file.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

constexpr std::string_view lineBlanks = "            ";

// The current work is given up only for a file that was read: a cancelled choice or a
// file that cannot be read leaves the work, and its picture, as they were.
void releaseWork(Program& program) {
  SolidSlots& slots = program.slots;
  if (!slots.workSolid.vertices.empty()) clearPicture(program);
  for (Solid* solid : {&slots.workSolid, &slots.solidBackup, &slots.undoSolid, &slots.section,
                       &slots.sectionBackup}) {
    releaseSolid(*solid);
  }
}

bool isFigureFile(const std::filesystem::path& fileName) {
  std::string ext = fileName.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".fig";
}

// Whether the file was read into solid (and its stored cut into section); else fault says
// where and why not.
bool readChosenFile(Program& program, const std::filesystem::path& fileName, Solid& solid,
                    Solid& section, ReadFault& fault) {
  if (!isFigureFile(fileName)) return readWorkFile(fileName, solid, section, &fault);
  const ProgressReporter reporter = [&program](int line, bool show, std::string_view text) {
    if (show) {
      showPromptLine(program, line, cp437(text));
    } else {
      erasePromptLine(program, line, cp437(text));
    }
  };
  return readFigFile(fileName, solid, program.pick.snapTolerance, reporter, &fault);
}

void drawLoadedSolid(Program& program) {
  SolidSlots& slots = program.slots;
  gselnormtran(pictureView);
  classifySolidEdges(slots.workSolid, program.view);
  drawSolid(program, slots.workSolid, pictureView);
  copySolid(slots.solidBackup, slots.workSolid, Copy::whole);
  copySolid(slots.undoSolid, slots.workSolid, Copy::whole);
}

// true when the file of the chosen line was read and has become the work.
bool loadLine(Program& program, int line) {
  promptButton(program, line, 0, 1, lineBlanks, true, 0);
  const FileDialogState& dialog = program.fileDialog;
  const FileEntry& entry =
      dialog.fileList[static_cast<std::size_t>(dialog.firstVisible + line - 2)];
  return loadFile(program, entry.fileName);
}

}  // namespace

bool loadFile(Program& program, const std::filesystem::path& file) {
  Solid solid, section;
  ReadFault fault;
  if (!readChosenFile(program, file, solid, section, fault)) {
    // The failure stands alone, with its reason: the list and any progress word of the
    // reader go first.
    clearPromptArea(program);
    reportFailureOf(program, file, faultText(fault, "\n"),
                    {.line = 7, .okLine = 8, .firstFree = 1});
    return false;
  }
  releaseWork(program);
  program.slots.workSolid = std::move(solid);
  program.slots.section = std::move(section);
  program.shell.workName = file.stem().string();
  drawLoadedSolid(program);
  return true;
}

// A stored cut is offered only when its plane still cuts the solid. Its backup keeps the
// corners and the plane only, as for every accepted cut.
void takeStoredCut(Program& program, bool ask) {
  SolidSlots& slots = program.slots;
  if (!recomputeSection(program) || (ask && askYesNo(program, 6, " Mit Schnitt?") != Answer::yes)) {
    releaseSolid(slots.section);
    return;
  }
  drawSolid(program, slots.section, pictureView);
  copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
}

void loadCommand(Program& program) {
  showDriveLetters(program);
  readFileList(program);
  showFileList(program);
  if (!program.prompt.mousePresent) drawKeyboardDecorations(program);
  const std::optional<int> line = chooseFile(program);
  const bool loaded = line && loadLine(program, *line);
  program.fileDialog.fileList.clear();
  // Erasing the prompt area's top edge takes a pixel of the frame beside the drive box
  // where lines are thicker than one pixel; the box's right edge, drawn after it, puts
  // that pixel back.
  clearPromptArea(program, TopEdge::erased);
  clearDriveBox(program);
  if (loaded && !program.slots.section.faces.empty()) takeStoredCut(program, true);
  if (loaded) keepWork(program);
  gselnormtran(pictureView);
}

#include "shell/start_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "model/work_file.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace fs = std::filesystem;

namespace {

bool isFigureFile(const fs::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".fig";
}

int readStartFile(Program& program, const fs::path& file) {
  SolidSlots& slots = program.slots;
  if (!isFigureFile(file)) return readWorkFile(file, slots.workSolid, slots.section);
  const ProgressReporter reporter = [&program](int line, bool show, std::string_view text) {
    showPromptLine(program, line, show ? 1 : 0, cp437(text));
  };
  return readFigFile(file, slots.workSolid, program.shell.snapTolerance, reporter);
}

void drawStoredCut(Program& program) {
  SolidSlots& slots = program.slots;
  if (recomputeSection(program) != 0) {
    releaseSolid(slots.section);
    return;
  }
  drawSolid(program, slots.section, 1);
  copySolid(slots.sectionBackup, slots.section, 0);
}

}  // namespace

std::string startFileProblem(const fs::path& file) {
  const std::string name = "vistrano: " + file.string();
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return name + ": Datei nicht gefunden";
  if (fs::is_directory(status)) return name + ": ein Ordner, keine Datei";
  if (!fs::is_regular_file(status)) return name + ": keine gewöhnliche Datei";
  if (!std::ifstream(file, std::ios::binary)) return name + ": nicht lesbar";
  return {};
}

void openStartFile(Program& program, const fs::path& file) {
  SolidSlots& slots = program.slots;
  if (readStartFile(program, file) != 0) {
    clearPromptArea(program, 0);
    reportFailure(program, 7, 8);
    gselnormtran(1);
    return;
  }
  gselnormtran(1);
  classifySolidEdges(slots.workSolid, program.view);
  drawSolid(program, slots.workSolid, 1);
  copySolid(slots.solidBackup, slots.workSolid, 1);
  copySolid(slots.undoSolid, slots.workSolid, 1);
  if (!slots.section.faces.empty()) drawStoredCut(program);
  gselnormtran(1);
}

/*
 * Checks a path from its existence through its kind to a trial opening, and separately loads a
 * file into the program's slots.
 */
#include "shell/start_file.h"

#include <fstream>
#include <system_error>

#include "commands/koerper/load_command.h"
#include "commands/koerper/unsaved_work.h"
#include "gks/gks.h"
#include "program/program.h"
#include "program/transformations.h"

namespace fs = std::filesystem;

std::string startFileProblem(const fs::path& file) {
  const std::string name = "vistrano: " + file.string();
  std::error_code error;
  // With the error code a failure does not throw; a status of type none also counts as not found.
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return name + ": Datei nicht gefunden";
  if (fs::is_directory(status)) return name + ": ein Ordner, keine Datei";
  // Tested before the trial opening, which could block on a pipe.
  if (!fs::is_regular_file(status)) return name + ": keine gewöhnliche Datei";
  if (!std::ifstream(file, std::ios::binary)) return name + ": nicht lesbar";
  return {};
}

void openStartFile(Program& program, const fs::path& file) {
  if (loadFile(program, file)) {
    // The stored cut is taken before keepWork runs.
    if (!program.slots.section.faces.empty()) takeStoredCut(program, false);
    keepWork(program);
  }
  gselnormtran(pictureView);
}

#include "dialogs/save_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "dialogs/drive_box.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/drives.h"
#include "program/program.h"

namespace {

bool sameWithoutCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// Any file of that name, in any case of its letters, counts as taken: it would stand
// beside the new one under the same name in the list.
bool nameTaken(const std::filesystem::path& directory, const std::string& fileName) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(directory / fileName, error))) {
    return true;
  }
  const std::vector<std::string> names = filesWithExtension(directory, ".p");
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return sameWithoutCase(name, fileName); });
}

}  // namespace

std::string askSaveName(Program& program) {
  showPromptLine(program, 2, "Speichern unter");
  for (;;) {
    const std::string name = readPromptText(program, 3, 8);
    if (name.empty()) return "";
    const std::string fileName = name + ".p";
    if (!nameTaken(currentDriveDirectory(program), fileName)) {
      clearPromptArea(program);
      return fileName;
    }
    showPromptLine(program, 4, "Anderer Name");
  }
}

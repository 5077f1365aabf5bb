#include "dialogs/save_name.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "dialogs/drive_box.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/cp437.h"
#include "platform/drives.h"
#include "program/program.h"

namespace {

constexpr int longestName = 40;
constexpr int nameLine = 3;
constexpr int reasonLine = 4;

// A letter of code page 437 in lower case, umlauts included.
char lowerCase(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x8E:
      return static_cast<char>(0x84);
    case 0x99:
      return static_cast<char>(0x94);
    case 0x9A:
      return static_cast<char>(0x81);
    default:
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

bool sameWithoutCase(const std::string& utf8A, const std::string& utf8B) {
  const std::string a = cp437(utf8A), b = cp437(utf8B);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lowerCase(x) == lowerCase(y); });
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

// Why the typed name (code page 437) cannot be a file name of the drive; empty when it can.
std::string_view refusal(const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return "Name fehlt";
  if (name.find_first_of("/\\") != std::string::npos) return "Kein / oder \\";
  if (name.front() == '.') return "Punkt am Anfang";
  return {};
}

}  // namespace

std::string askSaveName(Program& program) {
  showPromptLine(program, 2, "Speichern unter");
  std::string reason;
  const auto say = [&](std::string_view next) {
    if (!reason.empty()) erasePromptLine(program, reasonLine, reason);
    reason = next;
    showPromptLine(program, reasonLine, reason);
  };
  for (;;) {
    const std::optional<std::string> name = readPromptText(program, nameLine, longestName);
    if (!name) return "";
    if (const std::string_view why = refusal(*name); !why.empty()) {
      say(why);
      continue;
    }
    const std::string fileName = utf8FromCp437(*name) + ".p";
    if (!nameTaken(currentDriveDirectory(program), fileName)) {
      clearPromptArea(program);
      return fileName;
    }
    say("Anderer Name");
  }
}

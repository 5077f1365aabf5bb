/*
 * Starts with all three folders equal to the start folder and replaces them one at a time, beyond
 * a named file's folder only when both the installed data and the user's folders are found. The
 * order counts: the test against the data folder sees driveC as the named file left it, and the
 * calibration folder is settled before it is created.
 */
#include "shell/run_folders.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/drives.h"
#include "platform/file_lookup.h"
#include "shell/startup.h"
#include "shell/user_folder.h"

namespace fs = std::filesystem;

namespace {

bool holdsSolids(const fs::path& folder) {
  return !filesWithExtension(folder, ".fig").empty() || !filesWithExtension(folder, ".p").empty();
}

bool sameFolder(const fs::path& a, const fs::path& b) {
  // On an error, such as a missing folder, equivalent returns false, so the folders count as
  // different.
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// The user's folder Vistrano, filled; nullopt when it could not be made.
std::optional<fs::path> filledUserFolder(const UserFolders& user, const fs::path& data) {
  const fs::path folder = user.documents / "Vistrano";
  // A problem is only printed; the folder is still used if it exists afterwards.
  if (const std::string problem = fillUserFolder(folder, data); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) return std::nullopt;
  return folder;
}

}  // namespace

RunFolders chooseRunFolders(const Options& options, const fs::path& start) {
  RunFolders folders{start, start, start};
  // With start /x, "a/b.p" gives /x/a; an absolute file name replaces start altogether.
  if (!options.file.empty()) folders.driveC = (start / options.file).parent_path();
  const std::optional<fs::path> data = installedDataFolder();
  const std::optional<UserFolders> user = data ? userFolders() : std::nullopt;
  if (!user) return folders;
  if (!findFileAnyCase(start, "scherm.afm")) folders.screenSize = user->config;
  // The installed files are never written: a run started among them writes elsewhere.
  if (sameFolder(start, user->home) || sameFolder(start, *data)) folders.calibration = user->config;
  // A calibration run leaves driveC alone.
  if (options.calibrate) {
    std::error_code error;
    fs::create_directories(folders.calibration, error);
  } else if ((options.file.empty() && !holdsSolids(start)) || sameFolder(folders.driveC, *data)) {
    folders.driveC = filledUserFolder(*user, *data).value_or(folders.driveC);
  }
  return folders;
}

/*
 * Finds the program's data and the user's folders, and copies missing samples into one of them.
 * userFolders() fixes the home folder first, since the configuration and documents folders fall
 * back on it, then hands the text of user-dirs.dirs to documentsFolder(), which works on text
 * alone. fillUserFolder() stands apart and takes both its folders from the caller. Failures come
 * back as nullopt or as a message, through the error_code forms of the filesystem calls.
 */
#include "shell/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "files/failure_text.h"
#include "files/file_start.h"

namespace fs = std::filesystem;

namespace {

// A user-dirs.dirs file is a few short lines; what lies beyond this is not read.
constexpr std::size_t maxUserDirsBytes = 65536;

// An empty or relative value counts as unset, so the caller's fallback applies.
std::optional<fs::path> absoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value != '/') return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> homeFolder() {
  if (const auto home = absoluteFromEnvironment("HOME")) return home;
  const passwd* entry = ::getpwuid(::getuid());
  if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir != '/') return std::nullopt;
  return fs::path(entry->pw_dir);
}

// The value after "NAME=" as the shell reads it: a double-quoted text with its backslash
// escapes, or a word.
std::string shellValue(std::string_view text) {
  std::string value;
  // An unquoted value ends at the first blank. A quoted one may hold blanks and runs to the next
  // unescaped quote, or to the end of the line when none follows.
  if (text.empty() || text.front() != '"') {
    return std::string(text.substr(0, text.find_first_of(" \t")));
  }
  for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
    // The backslash is dropped and the character after it kept, so an escaped quote does not end
    // the loop. A backslash that ends the text stands for itself.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return value;
}

// "$HOME", "$HOME/..." or an absolute path; nullopt for anything else.
std::optional<fs::path> userDirPath(const std::string& value, const fs::path& home) {
  constexpr std::string_view homeWord = "$HOME";
  if (value == homeWord) return home;
  // The slash is part of the test so that "$HOMEWORK" is not taken for the home folder. It is then
  // cut off, because appending a path that starts with "/" would replace home.
  if (value.starts_with(std::string(homeWord) + "/"))
    return home / value.substr(homeWord.size() + 1);
  if (value.starts_with('/')) return fs::path(value);
  return std::nullopt;
}

bool isSampleFile(const fs::path& file) {
  std::string name = file.filename().string();
  // The name is lowered only for the comparison: INFO.TXT matches, and is copied under its own
  // spelling. The unsigned char matters because tolower is undefined for negative values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.ends_with(".fig") || name.ends_with(".p") || name == "info.txt";
}

// Copies the file unless something of its name is there already (a broken link too).
std::error_code copyWhenMissing(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return {};
  // With copy_options::none a file that appears after the check above gives an error and is not
  // overwritten.
  fs::copy_file(from, to, fs::copy_options::none, error);
  return error;
}

}  // namespace

std::optional<fs::path> installedDataFolder() {
  std::error_code error;
  // The link gives the path of the running program itself, however it was started. From /usr/bin,
  // a relative "../share/vistrano" is folded to /usr/share/vistrano.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  const fs::path data = (program.parent_path() / VISTRANO_DATA_FROM_BIN).lexically_normal();
  if (!fs::is_directory(data, error)) return std::nullopt;
  return data;
}

fs::path documentsFolder(std::string_view userDirs, const fs::path& home,
                         const fs::path& fallback) {
  constexpr std::string_view name = "XDG_DOCUMENTS_DIR=";
  fs::path documents = fallback;
  std::istringstream lines{std::string(userDirs)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    // The name must be the first thing on the line after blanks, which leaves out lines commented
    // with "#".
    if (start == std::string::npos || line.compare(start, name.size(), name) != 0) continue;
    const auto path =
        userDirPath(shellValue(std::string_view(line).substr(start + name.size())), home);
    // A line whose value is unusable leaves the result of an earlier line, or the fallback, in
    // place.
    if (path) documents = *path;
  }
  return documents;
}

std::optional<UserFolders> userFolders() {
  const std::optional<fs::path> home = homeFolder();
  if (!home) return std::nullopt;
  const fs::path configHome =
      absoluteFromEnvironment("XDG_CONFIG_HOME").value_or(*home / ".config");
  // The environment variable is only the fallback: a usable line in user-dirs.dirs wins over it.
  const fs::path fallback = absoluteFromEnvironment("XDG_DOCUMENTS_DIR").value_or(*home);
  const std::string userDirs =
      readFileStart(configHome / "user-dirs.dirs", maxUserDirsBytes).value_or("");
  return UserFolders{*home, documentsFolder(userDirs, *home, fallback), configHome / "vistrano"};
}

std::string fillUserFolder(const fs::path& folder, const fs::path& data) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    return "vistrano: Ordner " + folder.string() +
           " nicht angelegt: " + writeFailureText(error.value());
  fs::directory_iterator entry(data, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    // An entry whose type cannot be told is skipped. Its error is kept apart from the iterator's,
    // which would end the loop.
    std::error_code typeError;
    if (!entry->is_regular_file(typeError) || !isSampleFile(entry->path())) continue;
    const fs::path target = folder / entry->path().filename();
    if (const std::error_code copyError = copyWhenMissing(entry->path(), target)) {
      // The first failed copy ends the work; files copied before it stay.
      return "vistrano: " + target.string() +
             " nicht kopiert: " + writeFailureText(copyError.value());
    }
  }
  return error ? "vistrano: " + data.string() + " nicht lesbar: " + readFailureText(error.value())
               : "";
}

// The installed program's own files and the user's folders: the samples and lessons
// beside the program, the folder Vistrano among the user's documents, and the user's
// configuration folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The installed samples, lessons and info.txt, found from the program's own file
// (PREFIX/bin/vistrano: PREFIX/share/vistrano); nullopt for a program that is not
// installed, such as the one in the build folder.
std::optional<std::filesystem::path> installedDataFolder();

// The documents folder that a user-dirs.dirs text names in XDG_DOCUMENTS_DIR, as
// "$HOME/..." or as an absolute path (the last such line counts); fallback when it names
// none.
std::filesystem::path documentsFolder(std::string_view userDirs, const std::filesystem::path& home,
                                      const std::filesystem::path& fallback);

// The user's folders as the environment names them.
struct UserFolders {
  std::filesystem::path home;
  std::filesystem::path documents;  // as xdg-user-dir DOCUMENTS finds it
  std::filesystem::path config;     // $XDG_CONFIG_HOME/vistrano, else ~/.config/vistrano
};

// nullopt when the user has no home folder.
std::optional<UserFolders> userFolders();

// Makes the folder when it is not there and copies into it every sample, lesson and
// info.txt of data that it lacks; a file already there is never replaced. Empty when that
// worked, else a line for standard error.
std::string fillUserFolder(const std::filesystem::path& folder, const std::filesystem::path& data);

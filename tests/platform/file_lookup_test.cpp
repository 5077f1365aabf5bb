// Fixed file names looked up without regard to case: what is found, and what is passed by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "scoped_directory.h"

namespace {

namespace fs = std::filesystem;

TEST(FileLookup, FindsOneFileWhateverItsCase) {
  struct Row {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> directories;
    const char* found;  // nullptr: none
  };
  // Name order goes by bytes, with capitals before small letters: "MENU.txt" precedes "Menu.Txt"
  // because 'E' < 'e', and both precede "menu.TXT". The rows with several spellings need a file
  // system that tells case apart; otherwise the names would fall together into one file.
  const Row rows[] = {
      {"exact name", {"menu.txt"}, {}, "menu.txt"},
      {"other case", {"MENU.TXT"}, {}, "MENU.TXT"},
      {"exact name before other spellings", {"Menu.txt", "menu.txt"}, {}, "menu.txt"},
      {"first spelling in name order", {"menu.TXT", "MENU.txt", "Menu.Txt"}, {}, "MENU.txt"},
      {"directory of that name passed by", {"Menu.txt"}, {"menu.txt"}, "Menu.txt"},
      {"only a directory", {}, {"MENU.TXT"}, nullptr},
      {"longer name", {"menu.txt.bak", "amenu.txt"}, {}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Constructed inside the loop so that a row does not find the files of the row before.
    const ScopedDirectory dir("lookup");
    for (const std::string& file : row.files) std::ofstream(dir.path() / file) << "x";
    for (const std::string& sub : row.directories) fs::create_directory(dir.path() / sub);
    const auto found = findFileAnyCase(dir.path(), "menu.txt");
    ASSERT_EQ(found.has_value(), row.found != nullptr);
    if (found) {
      // The name must come back as spelt on disk, not as asked for, since only that spelling opens
      // the file.
      EXPECT_EQ(found->filename(), row.found);
    }
  }
}

TEST(FileLookup, MissingDirectoryFindsNothing) {
  // A directory that does not exist gives an empty result, not an exception.
  EXPECT_FALSE(findFileAnyCase("/nonexistent/vistrano", "menu.txt").has_value());
}

}  // namespace

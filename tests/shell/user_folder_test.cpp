// The user's documents folder as user-dirs.dirs names it, and the first-start copy of the
// samples into the user's folder, which never replaces a file that is there.
#include "shell/user_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_text.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// The function gets the text of the file, not its path, so each row is a complete input and the
// folders are only compared as paths.
TEST(DocumentsFolder, AsXdgUserDirReadsIt) {
  const fs::path home = "/home/lehrer";
  const fs::path fallback = "/fallback";
  struct Row {
    const char* name;
    const char* text;
    fs::path expected;
  };
  // In the row with the escaped quote, the file itself holds a backslash before each inner quote,
  // and the backslashes must be gone from the result. The name has to match up to the equals sign,
  // so the _OLD line does not count, and a value that is neither absolute nor under $HOME gives
  // the fallback.
  const Row rows[] = {
      {"no file", "", fallback},
      {"under home", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", home / "Dokumente"},
      {"home itself", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", home},
      {"absolute", "XDG_DOCUMENTS_DIR=\"/srv/schule\"\n", "/srv/schule"},
      {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", home / "Docs"},
      {"escaped quote and blank", "XDG_DOCUMENTS_DIR=\"$HOME/Meine \\\"Texte\\\"\"\n",
       home / "Meine \"Texte\""},
      {"comments, other names and indentation",
       "# XDG_DOCUMENTS_DIR=\"$HOME/nicht\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
       "  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       home / "Dokumente"},
      {"the last line counts", "XDG_DOCUMENTS_DIR=\"$HOME/alt\"\nXDG_DOCUMENTS_DIR=\"$HOME/neu\"\n",
       home / "neu"},
      {"a relative path is no folder", "XDG_DOCUMENTS_DIR=\"Dokumente\"\n", fallback},
      {"a longer name is another", "XDG_DOCUMENTS_DIR_OLD=\"$HOME/alt\"\n", fallback},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(documentsFolder(row.text, home, fallback), row.expected);
  }
}

// Replaces a file that is there. The temporary stream closes at the end of the statement, so the
// text is on disk before the next line runs.
void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The samples, the lessons and info.txt are copied where they are missing; the user's
// files, and a link of the same name, stay as they are; nothing else is copied.
TEST(FillUserFolder, CopiesOnlyWhatIsMissing) {
  const ScratchDir data("data"), home("home");
  write(data.path / "cube.fig", "sample cube");
  write(data.path / "sechseck.p", "sample lesson");
  write(data.path / "TETRA.FIG", "sample tetra");
  write(data.path / "info.txt", "sample info");
  write(data.path / "README.md", "readme");
  // A directory whose name ends like a sample: the name alone must not get it copied.
  fs::create_directory(data.path / "folder.fig");
  const fs::path folder = home.path / "Dokumente" / "Vistrano";
  fs::create_directories(folder);
  write(folder / "cube.fig", "my own cube");
  // The link points to nothing, so fs::exists, which follows links, reports false for it. A copy
  // that relied on that would create the missing target through the link.
  fs::create_symlink(home.path / "nowhere", folder / "sechseck.p");

  EXPECT_EQ(fillUserFolder(folder, data.path), "");
  EXPECT_EQ(fileText(folder / "cube.fig"), "my own cube");
  EXPECT_TRUE(fs::is_symlink(folder / "sechseck.p"));
  EXPECT_FALSE(fs::exists(home.path / "nowhere")) << "written through the link";
  EXPECT_EQ(fileText(folder / "TETRA.FIG"), "sample tetra");
  EXPECT_EQ(fileText(folder / "info.txt"), "sample info");
  EXPECT_FALSE(fs::exists(folder / "README.md"));
  EXPECT_FALSE(fs::exists(folder / "folder.fig"));
}

TEST(FillUserFolder, MakesTheFolderOrSaysWhyNot) {
  const ScratchDir data("data"), home("home");
  write(data.path / "cube.fig", "sample cube");
  // Neither Dokumente nor Vistrano exists yet, so both levels have to be made.
  const fs::path folder = home.path / "Dokumente" / "Vistrano";
  EXPECT_EQ(fillUserFolder(folder, data.path), "");
  EXPECT_EQ(fileText(folder / "cube.fig"), "sample cube");

  write(home.path / "blocked", "a file where the folder would go");
  // A regular file stands where the parent folder would be, so the folder cannot be created. The
  // reason comes back as a single line without a newline.
  const std::string problem = fillUserFolder(home.path / "blocked" / "Vistrano", data.path);
  EXPECT_TRUE(problem.starts_with("vistrano: Ordner ")) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos);
}

}  // namespace

// The program as make install puts it into a scratch folder, run headless by a user whose
// home folder starts empty: drive C: is the user's folder Vistrano among the documents,
// filled with the samples and lessons; the installed files are never written; scherm.afm
// lives in the user's configuration folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "file_text.h"
#include "run_program.h"
#include "sample_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path installed = VISTRANO_INSTALLED;
const fs::path installedData = installed / "share" / "vistrano";
const std::string start = "mouse off\nkey Space\n";

// Every file under the folder with its bytes.
std::map<fs::path, std::string> filesUnder(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path()] = readText(entry.path());
  }
  return files;
}

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The names on the lines of the load list as Laden first shows them, without their blanks.
std::vector<std::string> firstListPage(const ProgramRun& run) {
  std::vector<std::string> names;
  for (int line = 1; line <= 6; ++line) {
    const std::string prefix = "text 20 -1.8 " + std::to_string(8 - line) + " 2 \"";
    const auto entry = std::ranges::find_if(
        run.trace, [&](const std::string& text) { return text.starts_with(prefix); });
    if (entry == run.trace.end()) break;
    std::string name = entry->substr(prefix.size(), entry->size() - prefix.size() - 1);
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

const std::vector<std::string> firstLessons = {"dreieck",  "fuenfeck", "hyperbel",
                                               "kellipse", "okta6eck", "parabel"};

// A user with an empty home folder and a configuration folder of their own.
class InstalledProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(installedData)) << installedData;
    fs::create_directory(config);
  }

  ProgramRun run(const std::string& keys, std::vector<std::string> args = {},
                 const fs::path& workDir = {}) {
    ProgramSetup setup;
    setup.program = installed / "bin" / "vistrano";
    setup.workDir = workDir.empty() ? home.path : workDir;
    setup.args = std::move(args);
    setup.env = {{"HOME", home.path.string()},
                 {"XDG_CONFIG_HOME", config.string()},
                 {"XDG_DOCUMENTS_DIR", ""}};
    setup.script = start + keys;
    return runProgram(setup);
  }

  void nameDocuments(const std::string& value) {
    write(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + value + "\"\n");
  }

  ScratchDir home{"home"};
  fs::path config = home.path / "einstellungen";
};

// Laden lists the lessons at once, and what Speichern writes lands beside them; the
// installed files stay as they were.
TEST_F(InstalledProgram, FromAnEmptyHomeDriveCIsTheUserFolder) {
  nameDocuments("$HOME/Dokumente");
  const fs::path folder = home.path / "Dokumente" / "Vistrano";
  const std::map<fs::path, std::string> installedFiles = filesUnder(installed / "share");
  const ProgramRun first =
      run("key L\nkey Return\nkey j\nkey S\nkey n\ntype eigen\nkey Return\nkey j\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(firstListPage(first), firstLessons);
  EXPECT_TRUE(fs::exists(folder / "eigen.p"));
  for (const fs::path& sample : sampleSolidFiles(folder)) EXPECT_TRUE(fs::exists(sample)) << sample;
  for (const fs::path& lesson : lessonFiles(folder)) EXPECT_TRUE(fs::exists(lesson)) << lesson;
  EXPECT_TRUE(fs::exists(folder / "info.txt"));
  EXPECT_FALSE(fs::exists(home.path / "eigen.p"));
  EXPECT_EQ(filesUnder(installed / "share"), installedFiles);
}

TEST_F(InstalledProgram, WithoutADocumentsFolderItIsVistranoInHome) {
  const ProgramRun first = run("key L\nkey Esc\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(firstListPage(first), firstLessons);
  EXPECT_TRUE(fs::exists(home.path / "Vistrano" / "sechseck.p"));
}

// A documents folder that cannot hold the user's folder is named with the reason in German;
// the run goes on in the start folder.
TEST_F(InstalledProgram, AUserFolderThatCannotBeMadeIsReportedInGerman) {
  nameDocuments("$HOME/Dokumente");
  write(home.path / "Dokumente", "a file where the folder would go");
  const ProgramRun first = run("key L\nkey Esc\n");
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.err, "vistrano: Ordner " + (home.path / "Dokumente" / "Vistrano").string() +
                           " nicht angelegt: Ordner fehlt\n");
}

// The user's own file of a sample's name is kept; what is missing is copied again.
TEST_F(InstalledProgram, TheUsersFilesAreNeverOverwritten) {
  const fs::path folder = home.path / "Vistrano";
  fs::create_directory(folder);
  write(folder / "cube.fig", "mein Würfel");
  write(folder / "info.txt", "meine Info");
  EXPECT_EQ(run("").exitCode, 0);
  EXPECT_EQ(fileText(folder / "cube.fig"), "mein Würfel");
  EXPECT_EQ(fileText(folder / "info.txt"), "meine Info");
  EXPECT_EQ(fileText(folder / "tetra.fig"), fileText(installedData / "tetra.fig"));
  fs::remove(folder / "tetra.fig");
  EXPECT_EQ(run("").exitCode, 0);
  EXPECT_EQ(fileText(folder / "tetra.fig"), fileText(installedData / "tetra.fig"));
}

// Started where solids lie, or with a file named, C: is that folder and no user folder
// is made.
TEST_F(InstalledProgram, WhereSolidsLieDriveCStaysThere) {
  const fs::path work = home.path / "arbeit";
  fs::create_directory(work);
  fs::copy_file(installedData / "tetra.fig", work / "tetra.fig");
  const ProgramRun inWork = run("key L\nkey Esc\n", {}, work);
  EXPECT_EQ(inWork.exitCode, 0) << inWork.err;
  EXPECT_EQ(firstListPage(inWork), (std::vector<std::string>{"tetra.fig"}));
  const ProgramRun named = run("key L\nkey Esc\n", {(work / "tetra.fig").string()});
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_EQ(firstListPage(named), (std::vector<std::string>{"tetra.fig"}));
  EXPECT_FALSE(fs::exists(home.path / "Vistrano"));
}

// Started among the installed samples, or on one of them, the program works in the user's
// folder: what it writes lands there, never among the installed files.
TEST_F(InstalledProgram, AmongTheInstalledSamplesDriveCIsTheUserFolder) {
  const fs::path folder = home.path / "Vistrano";
  const std::map<fs::path, std::string> installedFiles = filesUnder(installed / "share");
  const std::string save = "key S\nkey n\ntype eigen\nkey Return\nkey j\n";
  const ProgramRun inThere = run("key L\nkey Return\nkey j\n" + save, {}, installedData);
  EXPECT_EQ(inThere.exitCode, 0) << inThere.err;
  EXPECT_EQ(firstListPage(inThere), firstLessons);
  EXPECT_TRUE(fs::exists(folder / "eigen.p"));
  fs::remove(folder / "eigen.p");
  const ProgramRun onOne = run(save, {(installedData / "sechseck.p").string()});
  EXPECT_EQ(onOne.exitCode, 0) << onOne.err;
  EXPECT_TRUE(fs::exists(folder / "eigen.p"));
  EXPECT_EQ(filesUnder(installed / "share"), installedFiles);
}

// /A started in the home folder writes scherm.afm into the configuration folder; a start
// elsewhere reads it there, unless the start folder has one of its own, and /A started
// elsewhere writes it there as before.
TEST_F(InstalledProgram, ScreenSizeLivesInTheConfigurationFolder) {
  const std::string measure =
      "key Backspace\nkey Backspace\nkey Backspace\ntype 180\nkey Return\n"
      "key Backspace\nkey Backspace\nkey Backspace\ntype 240\nkey Return\nkey Space\n";
  ASSERT_EQ(run(measure, {"/A"}).exitCode, 0);
  EXPECT_EQ(fileText(config / "vistrano" / "scherm.afm"), "0.240000 0.180000\n");
  EXPECT_FALSE(fs::exists(home.path / "scherm.afm"));

  const fs::path elsewhere = home.path / "anderswo";
  fs::create_directory(elsewhere);
  const std::string keep = "key Return\nkey Return\nkey Space\n";
  const ProgramRun fromConfig = run(keep, {"/A"}, elsewhere);
  EXPECT_EQ(traceWith(fromConfig, "text 1 0.5 0.8 1 \"180\"").size(), 1u);
  EXPECT_EQ(fileText(elsewhere / "scherm.afm"), "0.240000 0.180000\n");
  write(elsewhere / "scherm.afm", "0.300000 0.200000\n");
  const ProgramRun fromStart = run(keep, {"/A"}, elsewhere);
  EXPECT_EQ(traceWith(fromStart, "text 1 0.5 0.8 1 \"200\"").size(), 1u);
  EXPECT_EQ(fileText(config / "vistrano" / "scherm.afm"), "0.240000 0.180000\n");
}

}  // namespace

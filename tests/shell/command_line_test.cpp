// The file named on the command line, as the user meets it: the real program from main,
// headless. It is opened after the title screen as Laden opens it, and drive C: is its
// folder; a word that names no readable file ends the run before anything opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "run_program.h"
#include "snapshot.h"

namespace {

namespace fs = std::filesystem;

const fs::path figures = VISTRANO_FIGURES_DIR;
const std::string start = "mouse off\nkey Space\n";

void copySample(const std::string& name, const fs::path& dir) {
  fs::copy_file(figures / name, dir / name);
}

// The whole screen after the script, as one run shows it.
Snapshot screenAfter(ProgramSetup setup, const std::string& keys, ProgramRun& run) {
  const ScratchDir shots("shots");
  const fs::path shot = shots.path / "screen.png";
  setup.script = start + keys + "snapshot " + shot.string() + "\n";
  run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return readSnapshot(shot);
}

// The screen of the file opened from the command line, started in another folder, is the
// screen of Laden choosing it (and "Ja" to its cut) where it lies. No question is asked.
TEST(CommandLine, TheFileIsOpenedAsLadenOpensIt) {
  struct Row {
    const char* file;
    std::string ladenKeys;
  };
  const Row rows[] = {{"cube.fig", "key L\nkey Return\n"},
                      {"sechseck.p", "key L\nkey Return\nkey j\n"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const ScratchDir elsewhere("elsewhere"), folder("folder");
    copySample(row.file, folder.path);
    ProgramSetup named;
    named.workDir = elsewhere.path;
    named.args = {(folder.path / row.file).string()};
    ProgramRun namedRun, ladenRun;
    const Snapshot opened = screenAfter(named, "", namedRun);
    ProgramSetup laden;
    laden.workDir = folder.path;
    const Snapshot loaded = screenAfter(laden, row.ladenKeys, ladenRun);
    ASSERT_FALSE(opened.pixels.empty());
    EXPECT_TRUE(opened.pixels == loaded.pixels) << "not the screen of Laden";
    EXPECT_TRUE(traceWith(namedRun, "Mit Schnitt?").empty());
    EXPECT_TRUE(traceWith(namedRun, "mißlungen").empty());
  }
}

// Drive C: is the file's folder: Laden lists what lies there and Speichern writes there,
// also with an option after the file (re.va goes to C: as well).
TEST(CommandLine, DriveCIsTheFilesFolder) {
  const ScratchDir startFolder("start");
  const fs::path folder = startFolder.path / "sub";
  fs::create_directory(folder);
  copySample("cube.fig", folder);
  copySample("tetra.fig", startFolder.path);
  ProgramSetup setup;
  setup.workDir = startFolder.path;
  setup.args = {"sub/cube.fig", "/P"};
  setup.script = start + "key S\nkey n\ntype neu\nkey Return\nkey L\nkey Esc\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder / "neu.p"));
  EXPECT_FALSE(fs::exists(startFolder.path / "neu.p"));
  EXPECT_TRUE(fs::exists(folder / "re.va"));
  EXPECT_EQ(traceWith(run, "\"neu         \"").size(), 1u);
  EXPECT_EQ(traceWith(run, "\"cube.fig    \"").size(), 1u);
  EXPECT_TRUE(traceWith(run, "tetra.fig").empty()) << "the start folder was listed";
}

// A word that names no readable file: one line on standard error, status 2, and nothing
// opened (no title screen, no re.va).
TEST(CommandLine, NoReadableFileEndsWithStatusTwo) {
  const ScratchDir dir("unreadable");
  fs::create_directory(dir.path / "folder.fig");
  struct Row {
    std::vector<std::string> args;
    std::string reason;
  };
  const Row rows[] = {
      {{"missing.fig"}, "missing.fig: Datei nicht gefunden"},
      {{"/P", "missing.p"}, "missing.p: Datei nicht gefunden"},
      {{"folder.fig"}, "folder.fig: ein Ordner, keine Datei"},
      {{"/G", "--wrong"}, "--wrong: Datei nicht gefunden"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.back());
    ProgramSetup setup;
    setup.workDir = dir.path;
    setup.args = row.args;
    setup.script = start;
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "vistrano: " + row.reason + "\n");
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(run.trace.empty()) << "the title screen was shown";
    EXPECT_FALSE(fs::exists(dir.path / "re.va"));
  }
}

// A file that can be read but holds no solid is Laden's failure, in the prompt area.
TEST(CommandLine, AFileWithoutASolidIsReportedInThePrompt) {
  const ScratchDir dir("nosolid");
  const fs::path notes = dir.path / "notes.p";
  std::ofstream(notes) << "not a solid\n";
  ProgramSetup setup;
  setup.workDir = dir.path;
  setup.args = {"notes.p"};
  setup.script = start + "key Return\n";
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(traceWith(run, "\"mißlungen...\"").size(), 1u);
  EXPECT_FALSE(traceWith(run, "\"Körper   \"").empty());
}

TEST(CommandLine, VersionIsTheNameAndTheVersion) {
  ProgramSetup setup;
  setup.args = {"--version"};
  setup.script = start;
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Vistrano " VISTRANO_VERSION "\n");
  EXPECT_TRUE(run.trace.empty());
}

}  // namespace

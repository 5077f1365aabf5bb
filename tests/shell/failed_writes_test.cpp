// Writes that fail as the user meets them: the real program run headless under a limit on
// the size of its files, onto a full device, and beside links named like temporary files.
// A failed write is said, and leaves neither a temporary file nor a truncated one behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "postscript_expected.h"
#include "print_system.h"
#include "program_session.h"

namespace {

namespace fs = std::filesystem;

// Every name in the directory, hidden ones too, sorted.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// A directory holding the sample cube and sphere (whose saved work, hardcopy and drawing
// are larger than 8 KiB), and stand-ins for the print commands with a ready printer.
struct WorkPlace {
  WorkPlace() : dir(freshDirectory("failed-writes")), work(dir / "work"), bin(dir / "bin") {
    fs::create_directories(work);
    fs::create_directories(bin);
    for (const char* sample : {"cube.fig", "sphere.fig"}) {
      fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / sample, work / sample);
    }
    command("lpstat", lpstatReady("buero"));
    command("lp", "exit 0");
  }
  ~WorkPlace() { fs::remove_all(dir); }
  WorkPlace(const WorkPlace&) = delete;
  WorkPlace& operator=(const WorkPlace&) = delete;

  void command(const std::string& name, const std::string& body) const {
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin / name, fs::perms::owner_all);
  }
  ProgramSetup setup(const std::string& keys, std::vector<std::string> args = {}) const {
    ProgramSetup setup;
    setup.workDir = work;
    setup.args = std::move(args);
    setup.env["PATH"] = bin.string();
    setup.script = "mouse off\nkey Space\n" + keys;
    return setup;
  }

  fs::path dir, work, bin;
};

const std::string loadSphere = "key L\nkey Down\nkey Return\nwait 300\n";
const std::string measure180x240 =
    "key Backspace\nkey Backspace\nkey Backspace\ntype 180\nkey Return\n"
    "key Backspace\nkey Backspace\nkey Backspace\ntype 240\nkey Return\n";
const std::vector<std::string> samples = {"cube.fig", "sphere.fig"};

// Under a limit of 8 KiB (ulimit -f 8), or of 8 bytes for the one line of scherm.afm, a
// write beyond it fails like any other: the program says so, and why, and goes on, and no
// file is left half-written, under a temporary name or under its own.
TEST(FileSizeLimit, AWriteBeyondItFailsVisiblyAndLeavesNothingHalfWritten) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string keys;
    std::uintmax_t limit;
    std::string message;  // in the trace, once
    std::string reason;   // in the trace after it, on the line free for it; empty: none
    std::string err;      // the line on standard error
    int exitCode;
    std::vector<std::string> files;  // all the directory holds afterwards
  };
  const std::vector<Row> rows = {
      {"Speichern",
       {},
       loadSphere + "key S\nkey n\ntype kugel\nkey Return\nkey x\n",
       8192,
       "text 20 -1.8 1 2 \"mißlungen...\"",
       "text 20 -1.8 2 2 \"Datei zu groß\"",
       "vistrano: kugel.p: Datei zu groß\n",
       0,
       samples},
      {"Drucken",
       {},
       loadSphere + "key D\nkey x\n",
       8192,
       "text 20 -1.8 6 2 \"mißlungen...\"",
       "text 20 -1.8 5 2 \"Datei zu groß\"",
       "vistrano: druck-001.png: Datei zu groß\n",
       0,
       samples},
      {"re.va",
       {"/P"},
       "key Alt-P\nwait 300\n" + loadSphere + "key x\n",
       8192,
       "text 20 -1.8 6 2 \"mißlungen...\"",
       "text 20 -1.8 5 2 \"Datei zu groß\"",
       "vistrano: re.va: Datei zu groß\n",
       1,
       {"cube.fig", "re.va", "sphere.fig"}},
      {"the calibration's scherm.afm",
       {"/A"},
       measure180x240 + "key Space\n",
       8,
       "text 1 0 0.7 1 \"Het is mis gegaan.\"",
       "",
       "vistrano",  // its line on standard error, which the limit of 8 bytes cuts there too
       0,
       samples},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WorkPlace place;
    ProgramSetup setup = place.setup(row.keys, row.args);
    setup.fileSizeLimit = row.limit;
    const ProgramRun run = runProgram(setup);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    EXPECT_EQ(countWith(run, row.message), 1);
    if (!row.reason.empty()) expectInOrder(run, {row.reason, row.message});
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(countWith(run, "print "), 0);
    EXPECT_EQ(namesIn(place.work), row.files);
  }
}

// The PostScript file under the limit keeps its drawings up to the last whole one and
// ends its page there: nothing is cut off in the middle of a command.
TEST(FileSizeLimit, ThePostScriptFileEndsAfterItsLastWholeDrawing) {
  const WorkPlace place;
  ProgramSetup setup = place.setup(
      "key Alt-P\nwait 300\nkey L\nkey Return\nwait 300\n" + loadSphere + "key x\n", {"/P"});
  setup.fileSizeLimit = 8192;
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const std::string text = readText(place.work / "re.va");
  EXPECT_LE(text.size(), 8192u);
  EXPECT_TRUE(text.starts_with(opening + startUp)) << text;
  EXPECT_TRUE(text.ends_with("s\n" + pageEnd)) << text;
}

// re.va on a full device: the failure is said once on the prompt line and once on
// standard error, with the same reason, writing stops (Alt-P no longer switches it on), and the
// exit status says so.
TEST(FullDevice, AFailedPostScriptFileIsSaidOnceAndStopsTheWriting) {
  const WorkPlace place;
  fs::create_symlink("/dev/full", place.work / "re.va");
  const ProgramRun run =
      runProgram(place.setup("key Alt-P\nwait 300\n" + loadSphere + "key x\n" + loadSphere +
                                 "key Alt-P\nwait 300\nkey L\nkey Return\nwait 300\n",
                             {"/P"}));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"re.va\""), 1);
  EXPECT_EQ(countWith(run, "mißlungen..."), 1);
  EXPECT_EQ(countWith(run, "text 20 -1.8 5 2 \"Datenträger voll\""), 1);
  EXPECT_EQ(run.err, "vistrano: re.va: Datenträger voll\n");
  EXPECT_EQ(countWith(run, "bell"), 2) << "the bells of the first Alt-P only";
}

// A link named like a temporary file the program might choose leads to a file of the
// user's: it is not written through, and the work is saved all the same.
TEST(LinkedTemporaryName, IsNeverWrittenThrough) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string keys;
    std::string linkName;
    std::string saved;  // the file written
  };
  const Row rows[] = {
      {"the calibration", {"/A"}, measure180x240 + "key Space\n", "scherm.afm.tmp", "scherm.afm"},
      {"Speichern",
       {},
       loadSphere + "key S\nkey n\ntype kugel\nkey Return\n",
       ".kugel.p.tmp0",
       "kugel.p"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WorkPlace place;
    std::ofstream(place.dir / "mine.txt") << "mine\n";
    fs::create_symlink(place.dir / "mine.txt", place.work / row.linkName);
    const ProgramRun run = runProgram(place.setup(row.keys, row.args));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(fileText(place.dir / "mine.txt"), "mine\n");
    EXPECT_TRUE(fs::is_symlink(place.work / row.linkName));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place.work / row.saved)));
    EXPECT_FALSE(readText(place.work / row.saved).empty());
    EXPECT_EQ(namesIn(place.work).size(), samples.size() + 2);
  }
}

}  // namespace

/*
 * Prepares a directory as the program's drive, runs a script there through runProgram and reads
 * back the pictures and files. Files are written first, then start is called, then the results are
 * read. writeWork remembers whether it stored a cut, and the start that loads the first file uses
 * this to decide whether the script must answer the question about it. The free functions supply
 * script lines and check the trace.
 */
#include "program_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "file_text.h"
#include "model/work_file.h"
#include "screen_layout.h"
#include "snapshot.h"

namespace fs = std::filesystem;

// The ScratchDir is built in place because it can be neither copied nor moved.
ProgramSession::ProgramSession() : ownDir_(std::in_place, "session"), dir(ownDir_->path) {
  setup.workDir = dir;
}

ProgramSession::ProgramSession(const fs::path& driveC) : dir(driveC) {
  setup.workDir = dir;
}

void ProgramSession::write(const std::string& fileName, const std::string& text) const {
  std::ofstream(dir / fileName, std::ios::binary) << text;
}

void ProgramSession::writeWork(const std::string& fileName, const Solid& solid,
                               const std::optional<Face>& cut) {
  Solid section;
  if (cut) section.faces.push_back(*cut);
  // Follows the last work written, so a later call without a cut clears it again.
  storedCut_ = cut.has_value();
  EXPECT_TRUE(writeWorkFile(dir / fileName, solid, section, storedCut_));
}

const ProgramRun& ProgramSession::start(const std::string& script) {
  setup.script = script;
  run = runProgram(setup);
  // A failed expectation does not stop the test: the run is still returned, and its trace and
  // output can be examined.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

// With a stored cut and no mouse, the script becomes "mouse off", then the keys Space, l, Return,
// j and Right, then the caller's lines.
const ProgramRun& ProgramSession::start(bool mouse, const std::string& script) {
  return start(loadFirstFile(mouse, storedCut_) + (mouse ? "click 3 0 0\n" : "key Right\n") +
               script);
}

std::string ProgramSession::snapshot(int index) const {
  return "snapshot " + shot(index).string() + "\n";
}

// These pictures lie outside dir, so picturesByName does not pick them up.
fs::path ProgramSession::shot(int index) const {
  return shots.path / ("shot" + std::to_string(index) + ".png");
}

std::vector<Rgb> ProgramSession::picture(int index) const {
  return insideFrame(readSnapshot(shot(index)));
}

std::map<std::string, std::vector<Rgb>> ProgramSession::picturesByName() const {
  std::map<std::string, std::vector<Rgb>> pictures;
  for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
    if (file.path().extension() == ".png") {
      pictures[file.path().stem().string()] = pictureArea(readSnapshot(file.path()));
    }
  }
  return pictures;
}

std::string ProgramSession::textOf(const std::string& fileName) const {
  return readText(dir / fileName);
}

Solid ProgramSession::solidIn(const std::string& fileName) const {
  Solid solid, section;
  readWorkFile(dir / fileName, solid, section);
  return solid;
}

// Counts each entry directly in dir, including subdirectories and the files put there before the
// run.
int ProgramSession::fileCount() const {
  return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

std::string snapshot(const std::string& name) {
  return "snapshot " + name + ".png\n";
}

std::string loadFirstFile(bool mouse, bool keepCut) {
  if (mouse) {
    return std::string("mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\n") +
           (keepCut ? "click 20 -1 2.2\n" : "");
  }
  return std::string("mouse off\nkey Space\nkey l\nkey Return\n") + (keepCut ? "key j\n" : "");
}

std::string speichern(bool mouse, const std::string& name, bool withCut) {
  if (mouse) {
    return "click 2 0 0\nclick 8 0 0\nclick 20 -0.5 3.2\ntype " + name + "\nkey Return\n" +
           (withCut ? "click 20 -1 2.2\n" : "");
  }
  return "key s\nkey n\ntype " + name + "\nkey Return\n" + (withCut ? "key j\n" : "");
}

// Each text needs a trace line of its own: two texts found on one line do not both match there. A
// missing text ends this function at once, but the calling test goes on.
void expectInOrder(const ProgramRun& run, std::initializer_list<std::string> texts) {
  auto at = run.trace.begin();
  for (const std::string& text : texts) {
    at = std::find_if(at, run.trace.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    });
    ASSERT_NE(at, run.trace.end()) << text << " is not shown after the texts before it";
    ++at;
  }
}

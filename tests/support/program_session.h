// The real program run headless on a directory as drive C:, as a user's session: files put
// there before the run, snapshots taken into a directory of their own, and what the run
// leaves read back; with the script lines and trace queries the sessions share.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/solid.h"
#include "platform/framebuffer.h"
#include "run_program.h"

class ProgramSession {
 private:
  std::optional<ScratchDir> ownDir_;  // before dir, which may be its path

 public:
  // In a fresh directory of its own, removed at the end.
  ProgramSession();
  // In the given directory, which the caller keeps.
  explicit ProgramSession(const std::filesystem::path& driveC);

  const std::filesystem::path dir;  // drive C: and the current directory of the run
  ScratchDir shots{"shots"};        // the numbered snapshots
  ProgramSetup setup;               // its workDir is dir
  ProgramRun run;

  void write(const std::string& fileName, const std::string& text) const;
  // Saved work of the solid, with the cut when one is given.
  void writeWork(const std::string& fileName, const Solid& solid, const std::optional<Face>& cut);

  // Runs the script; the program is expected to end cleanly.
  const ProgramRun& start(const std::string& script);
  // Loads the first file by mouse or keys, keeping the cut when writeWork stored one, and
  // opens the Schnitt menu; then runs the script.
  const ProgramRun& start(bool mouse, const std::string& script);

  // The script line that takes snapshot number index, its file, and its picture inside the
  // frame.
  std::string snapshot(int index) const;
  std::filesystem::path shot(int index) const;
  std::vector<Rgb> picture(int index) const;
  // The picture areas of the snapshots the script took in the directory, by file name
  // without ".png".
  std::map<std::string, std::vector<Rgb>> picturesByName() const;

  // What the run left in the directory: a file's bytes, the solid of a .p file (empty when
  // it cannot be read), the number of files.
  std::string textOf(const std::string& fileName) const;
  Solid solidIn(const std::string& fileName) const;
  int fileCount() const;

 private:
  bool storedCut_ = false;  // the work written holds a cut
};

// The script line that takes a snapshot of that name in the directory of the run.
std::string snapshot(const std::string& name);

// The script lines that start with the mouse on or off, leave the title screen and load
// the first file of Laden's list, keeping its cut (when it has one) with keepCut.
std::string loadFirstFile(bool mouse, bool keepCut);

// Körper > Speichern under the name on the current drive, from the Körper menu; withCut
// answers " Mit Schnitt?" (asked only when there is a cut) with yes.
std::string speichern(bool mouse, const std::string& name, bool withCut);

// The texts appear in trace lines in this order.
void expectInOrder(const ProgramRun& run, std::initializer_list<std::string> texts);

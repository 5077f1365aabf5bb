// Runs the real program headless from a script, the way a user's session would go,
// and collects what it showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ProgramRun {
  int exitCode = -1;
  std::string out;                 // standard output
  std::string err;                 // standard error
  std::vector<std::string> trace;  // lines of the trace file
};

struct ProgramSetup {
  std::filesystem::path program;           // the program run; the one of this build when empty
  std::string script;                      // the script text (VISTRANO_SCRIPT)
  std::vector<std::string> args;           // command-line words
  std::map<std::string, std::string> env;  // further environment variables
  std::filesystem::path workDir;           // current directory; a fresh one when empty
  // The largest file the program may write (RLIMIT_FSIZE, in bytes); no limit when empty.
  // Its trace then goes through a pipe, which the limit does not reach.
  std::optional<std::uintmax_t> fileSizeLimit;
};

// A fresh empty directory under the system's temporary directory.
std::filesystem::path freshDirectory(const std::string& name);

// A fresh directory for one test, removed with everything in it at the end of its scope.
struct ScratchDir {
  explicit ScratchDir(const std::string& name) : path(freshDirectory(name)) {}
  ~ScratchDir() { std::filesystem::remove_all(path); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::filesystem::path path;
};

ProgramRun runProgram(const ProgramSetup& setup);

// Trace lines that contain the given text, and how many there are.
std::vector<std::string> traceWith(const ProgramRun& run, const std::string& text);
int countWith(const ProgramRun& run, const std::string& text);

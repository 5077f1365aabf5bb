/*
 * Starts the program as a child process with its own environment, directory and output files,
 * waits for it and gathers the results into a ProgramRun. Script, trace and both output streams
 * live in a separate temporary directory, so the working directory holds only what the caller and
 * the program put there. With a file size limit, the trace goes through a named pipe that has to
 * be emptied while the child runs; waitOrKill does this between its checks for the exit.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A newline at the end adds no empty last line, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The environment of the test process with the program's variables set on top.
std::vector<std::string> environmentFor(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string item = *entry;
    const std::string name = item.substr(0, item.find('='));
    // Settings from the tester's own shell must not change a run, and a name in extra is dropped
    // here so that it does not appear twice.
    if (name.rfind("VISTRANO_", 0) == 0 || name == "WSTYPE" || extra.contains(name)) continue;
    result.push_back(item);
  }
  for (const auto& [name, value] : extra) {
    // An empty value leaves the variable unset: HOME mapped to "" removes an inherited HOME.
    if (!value.empty()) result.push_back(name + "=" + value);
  }
  return result;
}

// A named pipe in place of the trace file, read while the program runs.
class TracePipe {
 public:
  explicit TracePipe(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + path.string());
    // Opened for reading and writing, it waits neither for the program nor ends before it.
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path.string());
  }
  ~TracePipe() { ::close(fd_); }
  TracePipe(const TracePipe&) = delete;
  TracePipe& operator=(const TracePipe&) = delete;

  int fd() const { return fd_; }
  // Takes what the program has written so far.
  void drain() {
    char buffer[65536];
    // The descriptor does not block, so read returns -1 once the pipe is empty, and the loop ends
    // without waiting for the program.
    for (ssize_t got = 0; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      text_.append(buffer, static_cast<std::size_t>(got));
    }
  }
  const std::string& text() const { return text_; }

 private:
  int fd_ = -1;
  std::string text_;
};

// The soft limit on the size of the files written, lowered while the program is started,
// which inherits it, and put back for the tests.
class ChildFileSizeLimit {
 public:
  explicit ChildFileSizeLimit(std::optional<std::uintmax_t> bytes) {
    // Without a limit to set, set_ stays false and the destructor changes nothing.
    if (!bytes || ::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    rlimit lowered = old_;
    // Only the soft limit moves. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    lowered.rlim_cur = static_cast<rlim_t>(*bytes);
    set_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!set_) throw std::runtime_error("cannot limit the file size");
  }
  ~ChildFileSizeLimit() {
    if (set_) ::setrlimit(RLIMIT_FSIZE, &old_);
  }
  ChildFileSizeLimit(const ChildFileSizeLimit&) = delete;
  ChildFileSizeLimit& operator=(const ChildFileSizeLimit&) = delete;

 private:
  rlimit old_{};
  bool set_ = false;
};

// The program's exit status; a program that hangs is killed after five minutes, so a
// fault shows as a failed test instead of a suite that never ends. The trace pipe, when
// there is one, is read meanwhile.
int waitOrKill(pid_t pid, TracePipe* tracePipe) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::minutes(5);
  int status = 0;
  // poll ignores a negative descriptor, so without a pipe the call in the loop is simply a pause
  // of up to 5 ms between two looks at the child.
  pollfd trace{tracePipe != nullptr ? tracePipe->fd() : -1, POLLIN, 0};
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Collects the killed child, so that no zombie is left and status holds the signal.
      waitpid(pid, &status, 0);
      break;
    }
    ::poll(&trace, 1, 5);
    // A pipe holds a limited amount; if it filled up, the program would block on its next trace
    // line and never finish.
    if (tracePipe != nullptr) tracePipe->drain();
  }
  // Fetches what was written between the last drain and the exit.
  if (tracePipe != nullptr) tracePipe->drain();
  return status;
}

}  // namespace

std::filesystem::path freshDirectory(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("vistrano-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the six X in the string itself, so pattern holds the real path afterwards:
  // "run" may become "vistrano-run-aB3dE9".
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

ProgramRun runProgram(const ProgramSetup& setup) {
  const std::filesystem::path dir = setup.workDir.empty() ? freshDirectory("run") : setup.workDir;
  const auto files = freshDirectory("io");
  const auto script = files / "script.txt";
  const auto trace = files / "trace.txt";
  const auto out = files / "stdout.txt";
  const auto err = files / "stderr.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(script) << setup.script;
  std::optional<TracePipe> tracePipe;
  // The pipe must exist before the start; otherwise the program would create an ordinary file
  // there, and the limit would apply to it.
  if (setup.fileSizeLimit) tracePipe.emplace(trace);

  std::map<std::string, std::string> env = setup.env;
  // try_emplace keeps a value the caller has set in setup.env.
  env.try_emplace("VISTRANO_SCRIPT", script.string());
  env.try_emplace("VISTRANO_TRACE", trace.string());
  const std::vector<std::string> envStrings = environmentFor(env);

  const std::string program = setup.program.empty() ? VISTRANO_BINARY : setup.program.string();
  std::vector<std::string> argStrings{program};
  argStrings.insert(argStrings.end(), setup.args.begin(), setup.args.end());
  std::vector<char*> argv;
  // argv and envp point into argStrings and envStrings, which must stay unchanged until
  // posix_spawn has returned.
  for (const auto& a : argStrings) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that reads standard input gets end of file at once instead of waiting on the
  // terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The child carries out these actions before it loads the program, so a relative program path is
  // looked up from dir.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  int failed = 0;
  {
    // The block ends right after the spawn, which puts the old limit back before the test process
    // writes files of its own.
    const ChildFileSizeLimit limit(setup.fileSizeLimit);
    failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program);

  ProgramRun run;
  const int status = waitOrKill(pid, tracePipe ? &*tracePipe : nullptr);
  // Follows the shell's convention: exit status 3 stays 3, while a program killed with SIGKILL
  // gives 128 + 9 = 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readFile(out);
  run.err = readFile(err);
  run.trace = linesOf(tracePipe ? tracePipe->text() : readFile(trace));
  std::filesystem::remove_all(files);
  // A directory named by the caller stays, so its files can be read after the run.
  if (setup.workDir.empty()) std::filesystem::remove_all(dir);
  return run;
}

std::vector<std::string> traceWith(const ProgramRun& run, const std::string& text) {
  std::vector<std::string> lines;
  for (const auto& line : run.trace) {
    if (line.find(text) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int countWith(const ProgramRun& run, const std::string& text) {
  return static_cast<int>(traceWith(run, text).size());
}

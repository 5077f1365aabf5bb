/*
 * Starts the program as a child process and gathers its exit code, output and trace. The script,
 * the trace and both output streams are files in a private directory, so nothing has to be read
 * while the child runs and no pipe can fill up. They are read only after the child has ended, and
 * then the directory is removed.
 */
#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// A file that cannot be opened gives an empty string, so a program that wrote no trace yields no
// trace lines.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
    // Settings of the tester's own shell must not reach the program, and a name in extra would
    // otherwise appear twice.
    if (name.rfind("VISTRANO_", 0) == 0 || name == "WSTYPE" || extra.contains(name)) continue;
    result.push_back(item);
  }
  for (const auto& [name, value] : extra) {
    // An empty value removes a variable: {"HOME", ""} starts the program without HOME.
    if (!value.empty()) result.push_back(name + "=" + value);
  }
  return result;
}

// The program's exit status; a program that hangs is killed after five minutes, so a
// fault shows as a failed test instead of a suite that never ends.
int waitOrKill(pid_t pid) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::minutes(5);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Waits for the killed child, so that no zombie remains and status tells of the signal.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

}  // namespace

std::filesystem::path freshDirectory(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("vistrano-" + name + "-XXXXXX")).string();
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
  // before the child starts.
  std::ofstream(script) << setup.script;

  std::map<std::string, std::string> env = setup.env;
  // A value given by the caller wins. With a VISTRANO_TRACE of its own, run.trace stays empty,
  // because only the private trace file is read back.
  env.try_emplace("VISTRANO_SCRIPT", script.string());
  env.try_emplace("VISTRANO_TRACE", trace.string());
  const std::vector<std::string> envStrings = environmentFor(env);

  std::vector<std::string> argStrings{VISTRANO_BINARY};
  argStrings.insert(argStrings.end(), setup.args.begin(), setup.args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings in argStrings, which must stay unchanged until the spawn;
  // the same holds for envStrings.
  for (const auto& a : argStrings) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const int failed =
      posix_spawn(&pid, VISTRANO_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " VISTRANO_BINARY);

  ProgramRun run;
  const int status = waitOrKill(pid);
  // A death by signal is reported as shells do: the SIGKILL after a timeout gives 128 + 9 = 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readFile(out);
  run.err = readFile(err);
  run.trace = linesOf(readFile(trace));
  std::filesystem::remove_all(files);
  // A directory named by the caller stays, so that the test can look at the files in it.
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

// The system's print spooler: lpstat tells whether the default destination is enabled and
// accepting jobs, lp takes the files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

extern char** environ;

namespace {

struct SpawnActions {
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t actions;
};

struct Pipe {
  Pipe() {
    // Closed on exec, so that no started command keeps an end open but its own copy.
    if (::pipe2(ends, O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  ~Pipe() {
    closeEnd(0);
    closeEnd(1);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void closeEnd(int which) {
    if (ends[which] >= 0) ::close(ends[which]);
    ends[which] = -1;
  }
  int ends[2];
};

// The environment with messages in the C locale, so that answers can be read.
std::vector<std::string> environmentInCLocale() {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view item = *entry;
    if (item.starts_with("LC_ALL=") || item.starts_with("LANG=") || item.starts_with("LANGUAGE=") ||
        item.starts_with("LC_MESSAGES=")) {
      continue;
    }
    result.emplace_back(item);
  }
  result.emplace_back("LC_ALL=C");
  return result;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts a command found on PATH with an argument vector (no shell), standard input and
// error on the null device, standard output into outFd (the null device when negative).
// Returns its process id, or -1.
pid_t startCommand(std::vector<std::string> args, int outFd) {
  SpawnActions spawn;
  posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
  if (outFd >= 0) {
    posix_spawn_file_actions_adddup2(&spawn.actions, outFd, 1);
  } else {
    posix_spawn_file_actions_addopen(&spawn.actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&spawn.actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env = environmentInCLocale();
  const std::vector<char*> argv = pointersTo(args);
  const std::vector<char*> envp = pointersTo(env);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &spawn.actions, nullptr, argv.data(), envp.data()) != 0) {
    return -1;
  }
  return pid;
}

// The exit code of a started command, or -1 when it did not end normally.
int exitCodeOf(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

namespace {

// The standard output of a command found on PATH, or nullopt when it did not end with 0.
std::optional<std::string> outputOf(std::vector<std::string> args) {
  Pipe output;
  if (output.ends[0] < 0) return std::nullopt;
  const pid_t pid = startCommand(std::move(args), output.ends[1]);
  output.closeEnd(1);
  // Read the whole answer before waiting, so a long one cannot block the command.
  std::string answer;
  char buffer[256];
  for (ssize_t n; pid >= 0 && (n = ::read(output.ends[0], buffer, sizeof buffer)) > 0;) {
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  if (exitCodeOf(pid) != 0) return std::nullopt;
  return answer;
}

bool hasLineStartingWith(std::string_view text, std::string_view start,
                         std::string_view containing) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (line.starts_with(start) && line.find(containing) != std::string_view::npos) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> readyPrinter() {
  constexpr std::string_view defaultIntro = "system default destination: ";
  const std::optional<std::string> answer = outputOf({"lpstat", "-d"});
  if (!answer || !answer->starts_with(defaultIntro)) return std::nullopt;
  std::string destination = answer->substr(defaultIntro.size());
  destination = destination.substr(0, destination.find_first_of("\n "));
  if (destination.empty()) return std::nullopt;
  // A destination "printer/instance" is an instance of its printer.
  const std::string printer = destination.substr(0, destination.find('/'));
  const std::optional<std::string> state = outputOf({"lpstat", "-p", printer, "-a", printer});
  if (!state) return std::nullopt;
  const bool enabled = hasLineStartingWith(*state, "printer " + printer + " ", "enabled since");
  const bool accepting = hasLineStartingWith(*state, printer + " accepting requests", "");
  if (!enabled || !accepting) return std::nullopt;
  return destination;
}

bool sendToPrinter(const std::filesystem::path& file, const std::string& printer) {
  // An absolute path cannot be taken for an option.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(file, error);
  return !error && exitCodeOf(startCommand({"lp", "-d", printer, path.string()}, -1)) == 0;
}

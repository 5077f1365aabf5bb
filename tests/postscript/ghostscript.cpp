/*
 * Runs gs as a child process and returns its exit code with what it printed. The three entry
 * points differ in the output device and options they hand to runGs, which sends both output
 * streams to a temporary file, waits, then reads the file back. brightness stands apart and reads
 * a page that has already been rendered.
 */
#include "ghostscript.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace {

GhostscriptRun runGs(std::vector<std::string> args) {
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("vistrano-gs-" + std::to_string(getpid()));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Actions run in the order added, so the file must be open first; sharing one open file keeps
  // the two streams from overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  args.insert(args.begin(), "gs");
  std::vector<char*> argv;
  // The pointers lead into args, so it must not change after this loop.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  GhostscriptRun run;
  pid_t pid = 0;
  // A failed spawn keeps the default exit code -1, and death by a signal gives -1 too.
  if (posix_spawnp(&pid, "gs", &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  run.output = text.str();
  std::filesystem::remove(log);
  return run;
}

}  // namespace

GhostscriptRun checkPostScript(const std::filesystem::path& file) {
  return runGs({"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=nullpage", file.string()});
}

GhostscriptRun renderPostScript(const std::filesystem::path& file, const std::string& pagePattern) {
  return runGs({"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72",
                "-dDEVICEWIDTHPOINTS=595", "-dDEVICEHEIGHTPOINTS=842", "-dFIXEDMEDIA",
                "-sOutputFile=" + pagePattern, file.string()});
}

GhostscriptRun postScriptText(const std::filesystem::path& file) {
  // A dash as output file means standard output, so the page text arrives in the run's output.
  return runGs({"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-sOutputFile=-",
                file.string()});
}

int brightness(const Snapshot& page, int x, int y) {
  const Rgb pixel = page.pixels[static_cast<std::size_t>(y * page.width + x)];
  return (pixel.r + pixel.g + pixel.b) / 3;
}

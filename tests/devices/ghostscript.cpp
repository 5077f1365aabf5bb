/*
 * Runs the gs program as a child process, waits for it to end and returns its exit code with
 * everything it printed, and separately decodes PNG files into plain RGB bytes. Checking and
 * rendering differ only in their arguments and share one runner, which collects the child's output
 * through a temporary log file. Failures come back as values: exit code -1 for a run that did not
 * end normally, an image of size 0 for an unreadable PNG.
 */
#include "ghostscript.h"

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

GhostscriptRun runGs(std::vector<std::string> args) {
  // The process id in the name keeps test programs running side by side out of each other's log;
  // calls within one process share the name, so they must not overlap.
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("vistrano-gs-" + std::to_string(getpid()));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Descriptor 1 has to be opened first: 2 becomes a copy of it, so both streams share one file
  // position and neither overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  args.insert(args.begin(), "gs");
  // These pointers refer into the strings of args, so args must not change from here until the
  // spawn; that is why "gs" is inserted before.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  GhostscriptRun run;
  pid_t pid = 0;
  if (posix_spawnp(&pid, "gs", &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and gives -1, the same value that stays when the
    // spawn fails.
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

int RgbImage::brightness(int x, int y) const {
  // With a width of 595, column 2 of row 1 starts at byte (595 + 2) * 3 = 1791. Both x and y must
  // lie inside the image.
  const auto at = static_cast<std::size_t>((y * width + x) * 3);
  return (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3;
}

RgbImage readPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbImage result;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return result;
  // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return result;
  }
  // The size is filled in only after a complete read, so a failed one never leaves dimensions
  // without pixels.
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  result.pixels = std::move(pixels);
  return result;
}

// Vistrano: reads the command line, chooses the display, and runs the program.
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/open_display.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "program/program.h"
#include "shell/batch_areas.h"
#ifndef __EMSCRIPTEN__
#include "shell/batch_pages.h"
#endif
#include "shell/start_file.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // A write beyond the limit on file sizes then fails (EFBIG) like any other failed write,
  // which the program reports, instead of ending the program in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (asksForAreaTable(args)) return writeAreaTable(args, stderr);
#ifndef __EMSCRIPTEN__
  if (isBatchPageRun(args)) return runBatchPage(args);
#endif
  const Options options = parseOptions(args);
  if (options.help) {
    printHelp(stdout);
    return 0;
  }
  if (options.version) {
    printVersion(stdout);
    return 0;
  }
  // A file that cannot be opened ends the run before any window opens.
  if (const std::string problem = options.file.empty() ? "" : startFileProblem(options.file);
      !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }
  Platform platform;
  if (const std::string error = openTrace(platform.trace); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  DisplayChoice choice = openDisplay();
  if (choice.display == nullptr) {
    std::fprintf(stderr, "%s\n", choice.error.c_str());
    return 1;
  }
  platform.display = std::move(choice.display);
  Program program(platform);
  return runProgram(program, options);
}

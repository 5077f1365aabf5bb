/*
 * Runs command-line tools on a finished PDF page and turns what they print into numbers and words.
 * The readers share runTool, which collects both output streams in one scratch log and returns its
 * text, from which regular expressions pick the values. pdfSegments differs in that it has qpdf
 * write an uncompressed copy and parses that file instead of the tool's output.
 */
#include "page_tools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>
#include <sstream>

extern char** environ;

namespace {

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only makes up a path; the tool that is run creates the file. Process id and random number keep
// tests running side by side from sharing one.
std::filesystem::path scratchFile(const std::string& suffix) {
  std::random_device random;
  return std::filesystem::temp_directory_path() /
         ("vistrano-tool-" + std::to_string(getpid()) + "-" + std::to_string(random()) + suffix);
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args) {
  const std::filesystem::path log = scratchFile(".log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of descriptor 1: standard error then shares its file offset, so the
  // two streams append to one log instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // posix_spawnp takes pointers to non-const char, so argv points into this copy, which has to
  // stay unchanged until the call.
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ToolRun run;
  pid_t pid = 0;
  // When the tool cannot be started, exitCode keeps its -1, the same value as for a tool ended by
  // a signal.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.output = readWhole(log);
  std::filesystem::remove(log);
  return run;
}

PageSize pdfPageSize(const std::filesystem::path& pdf) {
  const ToolRun run = runTool({"pdfinfo", pdf.string()});
  std::smatch match;
  // "Page size:  595.28 x 841.89 pts" gives width 595.28 and height 841.89; output without such a
  // line gives 0 x 0.
  static const std::regex size(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)");
  if (!std::regex_search(run.output, match, size)) return {};
  return {std::stod(match[1]), std::stod(match[2])};
}

std::string pdfText(const std::filesystem::path& pdf) {
  return runTool({"pdftotext", pdf.string(), "-"}).output;
}

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
  const std::string text = runTool({"pdftotext", "-bbox", pdf.string(), "-"}).output;
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    words.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()),
                     std::stod(m[3].str()), std::stod(m[4].str())});
  }
  return words;
}

std::vector<PdfSegment> pdfSegments(const std::filesystem::path& pdf) {
  const std::filesystem::path plain = scratchFile(".pdf");
  runTool({"qpdf", "--qdf", "--object-streams=disable", pdf.string(), plain.string()});
  const std::string text = readWhole(plain);
  std::filesystem::remove(plain);
  // A stroke must start its line, with an optional "M" operator ahead of it: "10 M 0 5 m 20 5 l S"
  // gives the segment from (0, 5) to (20, 5).
  static const std::regex stroke(
      R"((?:^|\n)(?:[0-9.]+ M )?(-?[0-9.]+) (-?[0-9.]+) m (-?[0-9.]+) (-?[0-9.]+) l S)");
  static const std::regex dash(R"(\n\[([^\]]*)\] [0-9.]+ d)");
  std::vector<PdfSegment> segments;
  // Kept from stroke to stroke, because a dash pattern stays in force until another is set.
  bool dashed = false;
  std::size_t at = 0;
  std::smatch match;
  auto from = text.cbegin();
  while (std::regex_search(from, text.cend(), match, stroke)) {
    // The dash in force: the last one set before the stroke.
    const std::string before(text.cbegin() + static_cast<long>(at), match[0].first);
    for (std::sregex_iterator d(before.begin(), before.end(), dash), end; d != end; ++d) {
      // "[3 1] 0 d" turns dashing on; "[] 0 d" has no entry in the brackets and turns it off.
      dashed = (*d)[1].str().find_first_not_of(' ') != std::string::npos;
    }
    segments.push_back({std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                        std::stod(match[4]), dashed});
    at = static_cast<std::size_t>(match[0].second - text.cbegin());
    from = match[0].second;
  }
  return segments;
}

/*
 * Serves the command that tabulates the areas of cuts through a stored solid. The words are
 * checked in full before any file is opened; after that each stage runs only if the one before it
 * succeeded, and the output file is replaced last. A failure prints one line to err and returns 1,
 * while success returns 0.
 */
#include "shell/batch_areas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include "files/replace_file.h"
#include "geometry/area_function.h"
#include "geometry/area_table.h"
#include "geometry/section.h"
#include "model/fig_file.h"
#include "model/work_file.h"

namespace {

constexpr std::string_view areasWord = "--areas";
constexpr int defaultSamples = 200;
constexpr int fewestSamples = 2;
constexpr int mostSamples = 1000000;  // far more than a spreadsheet plots
// The snap tolerance of a run without /G, with which the cut is found as Laden finds it.
constexpr double snapTolerance = 0.05;

struct AreaRequest {
  std::string file;
  std::string out;
  int samples = defaultSamples;
};

std::optional<int> sampleCount(std::string_view word) {
  int count = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), count);
  // from_chars stops at the first character it cannot use, so the end test is what refuses "20x".
  // An empty word, a leading plus sign and a number too large for int are refused as well.
  if (fault != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  if (count < fewestSamples || count > mostSamples) return std::nullopt;
  return count;
}

// The request, or the line that says what is wrong with the words.
struct Parsed {
  AreaRequest request;
  // Empty exactly when the request can be used; file and out are then both filled in.
  std::string fault;
};

Parsed parseRequest(std::span<const std::string_view> args) {
  Parsed parsed;
  const std::string usage = "Aufruf: vistrano --areas DATEI.p [--samples N] -o AUS.csv";
  // Starts at 1 because the first word is the command itself, which asksForAreaTable has matched.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view word = args[i];
    const bool valued = word == "--samples" || word == "-o";
    // An option as the last word has no value; without this test args[++i] would read past the
    // end.
    if (valued && i + 1 == args.size()) return {{}, usage};
    if (word == "--samples") {
      const std::optional<int> count = sampleCount(args[++i]);
      // The limits stand in this text as digits, so a change to fewestSamples or mostSamples has
      // to be made here too.
      if (!count) return {{}, "--samples: eine ganze Zahl von 2 bis 1000000"};
      parsed.request.samples = *count;
    } else if (word == "-o") {
      // The next word is taken whatever it looks like, and a repeated option overrides the earlier
      // one.
      parsed.request.out = args[++i];
    } else if (parsed.request.file.empty() && !word.starts_with('-')) {
      parsed.request.file = word;
    } else {
      return {{}, usage};
    }
  }
  if (parsed.request.file.empty() || parsed.request.out.empty()) return {{}, usage};
  return parsed;
}

bool isFigFile(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".fig";
}

int fail(std::FILE* err, const std::string& line) {
  std::fprintf(err, "vistrano: %s\n", line.c_str());
  return 1;
}

}  // namespace

bool asksForAreaTable(std::span<const std::string_view> args) {
  // Only the first word counts, so the command is not recognised after other words.
  return !args.empty() && args.front() == areasWord;
}

int writeAreaTable(std::span<const std::string_view> args, std::FILE* err) {
  const Parsed parsed = parseRequest(args);
  if (!parsed.fault.empty()) return fail(err, parsed.fault);
  const AreaRequest& request = parsed.request;
  Solid solid, section;
  const bool read = isFigFile(request.file) ? readFigFile(request.file, solid, snapTolerance, {})
                                            : readWorkFile(request.file, solid, section);
  if (!read) return fail(err, request.file + " ist nicht lesbar");
  // The test for no faces comes first, so computeSection runs only on a section that has one.
  if (section.faces.empty() || !computeSection(section, solid, snapTolerance)) {
    return fail(err, request.file + " hat keinen Schnitt");
  }
  // The plane of the section's first face sets the direction of the cuts, so this has to follow
  // computeSection.
  const AreaCurve curve = areaCurve(solid, {planeOnly(section.faces.front()), {}}, request.samples);
  if (!replaceFileWith(request.out, areaTableText(distanceColumn, curve.samples))) {
    return fail(err, request.out + " ist nicht geschrieben");
  }
  return 0;
}

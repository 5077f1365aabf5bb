/*
 * Turns the words after the program name into a BatchRequest or an error text, without touching
 * any file. The first word sets the page, the second is the input, and the rest are options in any
 * order, read in pairs except for --names. The page is settled first because readOption accepts
 * some options for one page only. The first error ends the parse, and a repeated option keeps its
 * last value.
 */
#include "shell/batch_request.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/decimal_text.h"

namespace {

constexpr std::string_view pictureUse =
    "Aufruf: vistrano --picture DATEI [--width CM] -o AUS.pdf|AUS.svg";
constexpr std::string_view sheetUse =
    "Aufruf: vistrano --sheet DATEI [--edge CM] [--face N] [--paper a4|letter] [--names] "
    "-o AUS.pdf|AUS.svg";
// The picture's width is at most the display surface of a page (a metre).
constexpr double widestPictureCm = 100;

// The whole text has to be a number, so "12cm" is refused. The negated comparison also turns away
// a NaN, which a plain test for <= 0 would let through.
std::optional<double> positiveNumber(std::string_view text) {
  const std::optional<DecimalRead> read = readDecimal(text);
  if (!read || read->length != text.size() || !(read->value > 0)) return std::nullopt;
  return read->value;
}

BatchParse failure(std::string text) {
  return BatchParse{std::nullopt, std::move(text)};
}

// One option with its value; an error text, or empty.
std::string readOption(std::string_view option, std::string_view value, BatchRequest& request) {
  const bool sheet = request.page == BatchPage::sheet;
  if (option == "-o") {
    request.output = std::filesystem::path(std::string(value));
  } else if (option == "--width" && !sheet) {
    const std::optional<double> width = positiveNumber(value);
    if (!width || *width > widestPictureCm) return "--width: eine Zahl über 0 bis 100";
    request.widthCm = *width;
  } else if (option == "--edge" && sheet) {
    request.edge = positiveNumber(value);
    if (!request.edge) return "--edge: eine Zahl über 0";
  } else if (option == "--face" && sheet) {
    const std::optional<double> face = positiveNumber(value);
    // The floor test refuses fractions such as 2.5, and also 0.5, so the smallest value left is 1.
    // The limit of 1e6 keeps the cast to int in range.
    if (!face || *face != std::floor(*face) || *face > 1e6) return "--face: eine Zahl ab 1";
    request.face = static_cast<int>(*face);
  } else if (option == "--paper" && sheet) {
    if (value != "a4" && value != "letter") return "--paper: a4 oder letter";
    request.paper = value == "a4" ? Paper::a4 : Paper::letter;
  } else {
    // An option of the other page ends here too: --width with --sheet gives the sheet's usage
    // line.
    return std::string(sheet ? sheetUse : pictureUse);
  }
  return {};
}

}  // namespace

BatchParse parseBatchRequest(std::span<const std::string_view> args, Paper defaultPaper) {
  BatchRequest request;
  request.paper = defaultPaper;
  if (args.empty()) return failure(std::string(pictureUse));
  request.page = args[0] == "--sheet" ? BatchPage::sheet : BatchPage::picture;
  const std::string_view use = request.page == BatchPage::sheet ? sheetUse : pictureUse;
  // A leading dash is taken for an option in the file's place; a file so named can be given as
  // ./-name.
  if (args.size() < 2 || args[1].starts_with("-")) return failure(std::string(use));
  request.input = std::filesystem::path(std::string(args[1]));
  for (std::size_t i = 2; i < args.size(); i += 2) {
    if (args[i] == "--names" && request.page == BatchPage::sheet) {
      request.names = true;
      // --names has no value, so the step back makes the loop's += 2 a step of one: from i = 2 to
      // 1, then on to 3. As i starts at 2, it cannot fall below zero.
      --i;
      continue;
    }
    if (i + 1 >= args.size()) return failure(std::string(use));
    if (const std::string error = readOption(args[i], args[i + 1], request); !error.empty()) {
      return failure(error);
    }
  }
  // Catches a missing -o as well as one with an empty value.
  if (request.output.empty()) return failure(std::string(use));
  return BatchParse{request, {}};
}

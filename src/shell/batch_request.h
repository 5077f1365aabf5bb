// The command line of a page made without a window, read into what it asks for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/ansicht/locale_paper.h"
#include "geometry/net_sheet.h"

enum class BatchPage { picture, sheet };

struct BatchRequest {
  BatchPage page = BatchPage::picture;
  std::filesystem::path input;
  std::filesystem::path output;
  double widthCm = 12;         // --width, the picture's
  std::optional<double> edge;  // --edge, the sheet's longest edge in cm
  std::optional<int> face;     // --face, 1-based in the file's order
  Paper paper = Paper::a4;     // --paper, or the locale's
  bool names = false;          // --names: the sheet's corners lettered, as with Namen on
};

struct BatchParse {
  std::optional<BatchRequest> request;
  std::string error;  // the line for standard error when there is none
};

// The words after the program's name; defaultPaper where --paper is not given.
BatchParse parseBatchRequest(std::span<const std::string_view> args, Paper defaultPaper);

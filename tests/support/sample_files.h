// The sample solids and lessons shipped in figures/, by name. Tests take their samples
// from these lists, never from a listing of the folder: a program started there (make run)
// saves its work and its hardcopies beside them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::array<std::string_view, 20> sampleSolidNames = {
    "antipr3", "cone",   "cube",     "cubocta",  "cuboid", "cylinder", "dodeca",
    "frustum", "house",  "icosa",    "oblique",  "octa",   "prism3",   "prism4",
    "prism5",  "prism6", "pyramid3", "pyramid4", "sphere", "tetra"};

inline constexpr std::array<std::string_view, 11> lessonNames = {
    "dreieck", "fuenfeck", "hyperbel", "kellipse", "okta6eck", "parabel",
    "quadrat", "rechteck", "sechseck", "trapez",   "zellipse"};

// The files of the names in dir, each with the extension, in the order of the names.
template <std::size_t count>
std::vector<std::filesystem::path> filesOf(const std::filesystem::path& dir,
                                           const std::array<std::string_view, count>& names,
                                           std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const std::string_view name : names) {
    files.push_back(dir / (std::string(name) + std::string(extension)));
  }
  return files;
}

// The sample solids (.fig) in dir, in the order of their names.
inline std::vector<std::filesystem::path> sampleSolidFiles(const std::filesystem::path& dir) {
  return filesOf(dir, sampleSolidNames, ".fig");
}

// The lessons (.p) in dir, in the order of their names.
inline std::vector<std::filesystem::path> lessonFiles(const std::filesystem::path& dir) {
  return filesOf(dir, lessonNames, ".p");
}

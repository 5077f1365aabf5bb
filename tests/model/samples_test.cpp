// The sample solids shipped in figures/ all load and are proper prepared solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/fig_file.h"
#include "solid_checks.h"

namespace {

std::vector<std::filesystem::path> sampleFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator{VISTRANO_FIGURES_DIR}) {
    if (entry.path().extension() == ".fig") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(SampleSolids, CoverTheCourseWithShortNames) {
  std::vector<std::string> names;
  for (const auto& file : sampleFiles()) {
    const std::string stem = file.stem().string();
    EXPECT_LE(stem.size(), 8u) << stem;
    EXPECT_EQ(stem, [&] {
      std::string lower = stem;
      std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
      return lower;
    }()) << stem;
    names.push_back(stem);
  }
  for (const char* wanted :
       {"cube", "cuboid", "prism3", "prism4", "prism5", "prism6", "oblique", "pyramid4", "pyramid3",
        "frustum", "tetra", "octa", "dodeca", "icosa", "cubocta", "house"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  }
}

TEST(SampleSolids, LoadAsClosedSolidsWithOutwardCounterClockwiseFaces) {
  for (const auto& file : sampleFiles()) {
    for (double tolerance : {0.05, 0.01}) {
      SCOPED_TRACE(file.filename().string() + " tolerance " + std::to_string(tolerance));
      Solid solid;
      ASSERT_EQ(readFigFile(file, solid, tolerance, nullptr), 0);
      EXPECT_EQ(eulerCharacteristic(solid), 2);
      expectPreparedFaces(solid, 1e-5);
    }
  }
}

}  // namespace

// The sample solids shipped in figures/ all load and are proper prepared solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/fig_file.h"
#include "model/work_file.h"
#include "sample_files.h"
#include "solid_checks.h"
#include "temp_dir.h"

namespace {

std::vector<std::filesystem::path> sampleFiles() {
  return sampleSolidFiles(VISTRANO_FIGURES_DIR);
}

std::vector<std::filesystem::path> lessons() {
  return lessonFiles(VISTRANO_FIGURES_DIR);
}

// How the solid looks in parallel projection (the picture is x, y): the shortest edge
// against its length in space, and the nearest two corners.
struct Look {
  double shortestEdge = 1;
  double nearestCorners = 10;
  int facesSeen = 0;  // facing the eye, not nearly edge-on
};

Look lookOf(const Solid& solid) {
  Look look;
  for (const Edge& e : solid.edges) {
    const Vertex& p = solid.vertices[e.v1];
    const Vertex& q = solid.vertices[e.v2];
    look.shortestEdge =
        std::min(look.shortestEdge,
                 std::hypot(p.x - q.x, p.y - q.y) / std::hypot(p.x - q.x, p.y - q.y, p.z - q.z));
  }
  for (std::size_t i = 0; i < solid.vertices.size(); ++i) {
    for (std::size_t j = i + 1; j < solid.vertices.size(); ++j) {
      const Vertex& p = solid.vertices[i];
      const Vertex& q = solid.vertices[j];
      look.nearestCorners = std::min(look.nearestCorners, std::hypot(p.x - q.x, p.y - q.y));
    }
  }
  for (const Face& face : solid.faces) look.facesSeen += face.c > 0.1 ? 1 : 0;
  return look;
}

TEST(SampleSolids, CoverTheCourseWithShortNames) {
  std::vector<std::string> names;
  for (const auto& file : sampleFiles()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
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
      ASSERT_TRUE(readFigFile(file, solid, tolerance, nullptr));
      expectClosed(solid);
      expectPreparedFaces(solid, 1e-5);
    }
  }
}

// Stored turned: no edge seen end-on, no corner hidden behind another (for the solids of few
// corners, whose letters are shown), and a cube shows three faces.
TEST(SampleSolids, AreStoredTurnedSoThatTheyReadAsSolids) {
  std::vector<std::filesystem::path> files = sampleFiles();
  for (const auto& lesson : lessons()) files.push_back(lesson);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    Solid solid, section;
    ASSERT_TRUE(file.extension() == ".p" ? readWorkFile(file, solid, section)
                                         : readFigFile(file, solid, 0.05, nullptr));
    if (solid.vertices.size() > 30) continue;
    const Look look = lookOf(solid);
    EXPECT_GT(look.shortestEdge, 0.2);
    EXPECT_GT(look.nearestCorners, 0.15);
    if (solid.vertices.size() == 8 && solid.faces.size() == 6) {
      EXPECT_EQ(look.facesSeen, 3);
    }
  }
}

// The generated samples and the lessons are what the generator in tools/ writes from
// exact geometry; every lesson shipped is one of them.
TEST(SampleSolids, GeneratedFilesAreWhatTheGeneratorWrites) {
  TempDir dir;
  const std::string command =
      std::string("'") + VISTRANO_SAMPLEGEN + "' '" + dir.path.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::vector<std::string> generated;
  for (const auto& entry : std::filesystem::directory_iterator{dir.path}) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    generated.push_back(name);
    EXPECT_EQ(readText(std::filesystem::path(VISTRANO_FIGURES_DIR) / name), readText(entry.path()));
  }
  for (const auto& lesson : lessons()) {
    EXPECT_NE(std::find(generated.begin(), generated.end(), lesson.filename().string()),
              generated.end())
        << lesson.filename();
  }
  for (const char* wanted : {"cylinder.fig", "cone.fig", "sphere.fig", "antipr3.fig"}) {
    EXPECT_NE(std::find(generated.begin(), generated.end(), wanted), generated.end()) << wanted;
  }
}

}  // namespace

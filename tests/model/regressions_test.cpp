// Inputs kept from fuzzing and hand-made hard cases: each reads without fault, and a .p that
// reads writes back to text that reads and rewrites to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/fig_file.h"
#include "model/work_file.h"
#include "solid_checks.h"
#include "temp_dir.h"

namespace {

void forEachInput(const char* reader, const auto& check) {
  const std::filesystem::path dir = std::filesystem::path{VISTRANO_REGRESSIONS_DIR} / reader;
  for (const auto& entry : std::filesystem::directory_iterator{dir}) {
    SCOPED_TRACE(entry.path().filename().string());
    check(readText(entry.path()));
  }
}

TEST(Regressions, FigInputsFailCleanlyOrGiveClosedSolids) {
  forEachInput("fig_file", [](const std::string& text) {
    Solid solid;
    if (readFigText(text, solid, 0.05, nullptr)) {
      expectClosed(solid);
    } else {
      EXPECT_TRUE(solid.vertices.empty());
    }
  });
}

TEST(Regressions, WorkInputsThatReadRoundTrip) {
  forEachInput("work_file", [](const std::string& text) {
    Solid solid, section;
    if (!readWorkText(text, solid, section)) return;
    const std::string written = workFileText(solid, section, true);
    Solid again, againSection;
    ASSERT_TRUE(readWorkText(written, again, againSection));
    EXPECT_EQ(workFileText(again, againSection, true), written);
  });
}

}  // namespace

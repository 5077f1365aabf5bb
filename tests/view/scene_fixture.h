// A kernel with a VGA screen laid out as the program lays out its picture area
// (transformations 1, 18 and 19, the colours and line bundles), on a platform without a
// window, with a turned cube in the work solid and a section through it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "platform/platform.h"
#include "program/program.h"
#include "workstations/workstation_types.h"

// A vertex whose model x, y and picture position are both (sx, sy).
Vertex pictureVertex(double sx, double sy);

class SceneTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { gemergencyclosegks(); }

  // Projects and classifies the work solid and the section for the current view state.
  void classify();
  // Lines of the trace written so far.
  std::vector<std::string> traceLines() const;
  // How many pixels show each colour index.
  std::map<int, int> colourCounts() const;
  // Screen pixel (x to the right, y upwards) of a point of transformation 1.
  std::pair<int, int> pixelOf(double x, double y) const;
  int pixel(int x, int y) const;

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> errors{std::tmpfile()};
  Platform platform;
  Program program{platform};
};

// The .fig reader: labels of any one character, free-form layout, and malformed files.
#include "model/fig_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/work_file.h"
#include "temp_dir.h"

namespace {

// A tetrahedron whose four corners carry the given label.
std::string tetraWithLabel(const std::string& label) {
  return "4\n" + label + " 1 1 1\n" + label + " 1 -1 -1\n" + label + " -1 1 -1\n" + label +
         " -1 -1 1\n6\n1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n";
}

const std::string tetra = tetraWithLabel("A");

TEST(FigFile, AnyOneCharacterLabelIsAcceptedAndIgnored) {
  const std::pair<const char*, std::string> rows[] = {
      {"letter", "A"},          {"digit", "7"},
      {"punctuation", "#"},     {"minus", "-"},
      {"two-byte UTF-8", "ä"},  {"three-byte UTF-8", "€"},
      {"four-byte UTF-8", "😀"}, {"code page 437", "\x84"},
  };
  Solid reference;
  ASSERT_TRUE(readFigText(tetra, reference, 0.05, nullptr));
  for (const auto& [name, label] : rows) {
    SCOPED_TRACE(name);
    Solid solid;
    ASSERT_TRUE(readFigText(tetraWithLabel(label), solid, 0.05, nullptr));
    EXPECT_EQ(workFileText(solid, {}, false), workFileText(reference, {}, false));
  }
}

TEST(FigFile, LayoutIsFreeFormAndLinesMayEndInCarriageReturns) {
  const std::pair<const char*, std::string> rows[] = {
      {"one line", "4 A 1 1 1 B 1 -1 -1 C -1 1 -1 D -1 -1 1 6 1 2 1 3 1 4 2 3 2 4 3 4"},
      {"label glued to x", "4\nA1 1 1\nB1 -1 -1\nC-1 1 -1\nD-1 -1 1\n6\n1 2 1 3 1 4 2 3 2 4 3 4"},
      {"CR LF and tabs",
       "4\r\nA\t1 1 1\r\nB 1 -1 -1\r\nC -1 1 -1\r\nD -1 -1 1\r\n6\r\n1 2\r\n"
       "1 3\r\n1 4\r\n2 3\r\n2 4\r\n3 4\r\n"},
      {"reals in other forms",
       "4\nA 1. +1 1e0\nB 1 -1 -1\nC -1 1 -1\nD -1 -1 .1e1\n6\n1 2\n1 3\n"
       "1 4\n2 3\n2 4\n3 4\ntrailing text is not read"},
  };
  Solid reference;
  ASSERT_TRUE(readFigText(tetra, reference, 0.05, nullptr));
  for (const auto& [name, text] : rows) {
    SCOPED_TRACE(name);
    Solid solid;
    ASSERT_TRUE(readFigText(text, solid, 0.05, nullptr));
    EXPECT_EQ(workFileText(solid, {}, false), workFileText(reference, {}, false));
  }
}

TEST(FigFile, MalformedFilesFailAndLeaveTheSolidEmpty) {
  const std::pair<const char*, std::string> rows[] = {
      {"empty", ""},
      {"corner count not a number", "four\n"},
      {"no corners", "0\n0\n"},
      {"negative corner count", "-4\n"},
      {"corner count beyond int", "99999999999\n"},
      {"corner count larger than the data", "2000000000\nA 1 1 1\n"},
      {"corner without label and coordinates", "1\n"},
      {"truncated corner", "4\nA 1 1 1\nB 1 -1\n"},
      {"coordinate not a number", "4\nA 1 1 1\nB 1 x -1\n"},
      {"coordinate infinite",
       "4\nA 1 1 1\nB 1 inf -1\nC -1 1 -1\nD -1 -1 1\n6\n1 2\n1 3\n1 4\n"
       "2 3\n2 4\n3 4\n"},
      {"no edge count", tetra.substr(0, tetra.find("6\n"))},
      {"negative edge count", tetra.substr(0, tetra.find("6\n")) + "-6\n"},
      {"edge count larger than the data",
       tetra.substr(0, tetra.find("6\n")) + "7" + tetra.substr(tetra.find("6\n") + 1)},
      {"edge position 0", tetra.substr(0, tetra.find("6\n")) + "6\n0 2\n"},
      {"edge position negative", tetra.substr(0, tetra.find("6\n")) + "6\n1 -2\n"},
      {"edge position beyond", tetra.substr(0, tetra.find("6\n")) + "6\n1 5\n"},
      {"edge from a corner to itself",
       tetra.substr(0, tetra.find("6\n")) + "6\n1 1\n1 3\n1 4\n2 3\n2 4\n3 4\n"},
      {"edge position not a number", tetra.substr(0, tetra.find("6\n")) + "6\n1 2.5\n"},
  };
  for (const auto& [name, text] : rows) {
    SCOPED_TRACE(name);
    Solid solid;
    solid.vertices.push_back({});
    EXPECT_FALSE(readFigText(text, solid, 0.05, nullptr));
    EXPECT_TRUE(solid.vertices.empty() && solid.edges.empty() && solid.faces.empty());
  }
}

TEST(FigFile, ReadsAFileAndFailsOnAMissingOne) {
  TempDir dir;
  writeText(dir.path / "tetra.fig", tetra);
  Solid solid;
  ASSERT_TRUE(readFigFile(dir.path / "tetra.fig", solid, 0.05, nullptr));
  EXPECT_EQ(solid.faces.size(), 4u);
  EXPECT_FALSE(readFigFile(dir.path / "none.fig", solid, 0.05, nullptr));
  EXPECT_TRUE(solid.vertices.empty());
}

}  // namespace

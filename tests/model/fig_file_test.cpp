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
  // "One character" may be one to four bytes of UTF-8, or a single byte such as 0x84 that is not
  // valid UTF-8 by itself. A digit and a minus are labels too, although either could begin a
  // number.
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
    // A failed ASSERT leaves the whole test, so the rows after a failing one are not tried;
    // SCOPED_TRACE puts the row's name into the message.
    ASSERT_TRUE(readFigText(tetraWithLabel(label), solid, 0.05, nullptr));
    // The solids are compared through their work file text, which has to come out the same
    // whatever the label was.
    EXPECT_EQ(workFileText(solid, {}, false), workFileText(reference, {}, false));
  }
}

TEST(FigFile, LayoutIsFreeFormAndLinesMayEndInCarriageReturns) {
  // Each row describes the tetrahedron of the reference. In "C-1 1 -1" one character is the label
  // and the minus belongs to the number; "1.", "+1", "1e0" and ".1e1" all mean 1; reading ends
  // with the sixth edge, so text after it does no harm.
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

// Each with the reason it gives, as the prompt and standard error say it.
TEST(FigFile, MalformedFilesFailWithTheirReasonAndLeaveTheSolidEmpty) {
  const std::string corners = tetra.substr(0, tetra.find("6\n"));
  struct Row {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Row rows[] = {
      {"empty", "", "leere Datei"},
      {"blanks only", " \n\t\r\n", "leere Datei"},
      {"not text", std::string("4\nA 1 1 1\0\x01\x02", 12), "keine Textdatei"},
      {"corner count not a number", "four\n", "Zeile 1: Anzahl der Ecken erwartet"},
      {"no corners", "0\n0\n", "Zeile 1: Anzahl zu klein"},
      {"negative corner count", "-4\n", "Zeile 1: Anzahl zu klein"},
      {"corner count beyond int", "99999999999\n", "Zeile 1: Anzahl der Ecken erwartet"},
      {"corner count larger than the data", "2000000000\nA 1 1 1\n", "Zeile 3: Ecke 2 fehlt"},
      {"corner without label and coordinates", "1\n", "Zeile 2: Ecke 1 fehlt"},
      {"truncated corner", "4\nA 1 1 1\nB 1 -1\n", "Zeile 4: Ecke 2 fehlt"},
      {"coordinate not a number", "4\nA 1 1 1\nB 1 x -1\n", "Zeile 3: Zahl erwartet"},
      {"decimal comma", "4\nA 1 1 1\nB 0,941624 -1 -1\n", "Zeile 3: Komma statt Punkt?"},
      {"coordinate infinite",
       "4\nA 1 1 1\nB 1 inf -1\nC -1 1 -1\nD -1 -1 1\n6\n1 2\n1 3\n1 4\n"
       "2 3\n2 4\n3 4\n",
       "Zeile 3: Zahl erwartet"},
      {"no edge count", corners, "Zeile 6: Anzahl der Kanten fehlt"},
      {"more corners than counted", corners + "E 0 0 2\n6\n", "Zeile 6: mehr als 4 Ecken"},
      {"negative edge count", corners + "-6\n", "Zeile 6: Anzahl zu klein"},
      {"edge count larger than the data", corners + "7" + tetra.substr(tetra.find("6\n") + 1),
       "Zeile 13: Kante 7 fehlt"},
      {"edge position 0", corners + "6\n0 2\n", "Zeile 7: keine Ecke 0"},
      {"edge position negative", corners + "6\n1 -2\n", "Zeile 7: keine Ecke -2"},
      {"edge position beyond", corners + "6\n1 5\n", "Zeile 7: keine Ecke 5"},
      {"edge from a corner to itself", corners + "6\n1 1\n1 3\n1 4\n2 3\n2 4\n3 4\n",
       "Zeile 7: Kante von 1 nach 1"},
      {"edge position not a number", corners + "6\n1 2.5\n", "Zeile 7: Zahl erwartet"},
      {"corners without names",
       "5\n0 0 0\n4 0 0\n4 0 4\n0 0 4\n2 3 2\n8\n1 2\n2 3\n3 4\n4 1\n1 5\n2 5\n3 5\n4 5\n",
       "Zeile 2: Name der Ecke fehlt?"},
      {"edge listed twice", corners + "7\n1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n3 2\n",
       "Zeile 13: Kanten doppelt (4, 7)"},
      {"edge listed twice, same way round", corners + "5\n1 2\n1 3\n1 4\n2 3\n1 3\n",
       "Zeile 11: Kanten doppelt (2, 5)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid solid;
    // One vertex is put in beforehand, so that the check for emptiness shows the reader clearing
    // the solid and not merely leaving it untouched.
    solid.vertices.push_back({});
    ReadFault fault;
    EXPECT_FALSE(readFigText(row.text, solid, 0.05, nullptr, &fault));
    EXPECT_TRUE(solid.vertices.empty() && solid.edges.empty() && solid.faces.empty());
    EXPECT_EQ(faultText(fault, " "), row.reason);
  }
}

TEST(FigFile, ReadsAFileAndFailsOnAMissingOne) {
  TempDir dir;
  writeText(dir.path / "tetra.fig", tetra);
  Solid solid;
  ASSERT_TRUE(readFigFile(dir.path / "tetra.fig", solid, 0.05, nullptr));
  // The file lists only corners and edges, so the faces are worked out by the reader: 2 - 4
  // corners + 6 edges = 4.
  EXPECT_EQ(solid.faces.size(), 4u);
  ReadFault fault;
  // The solid still holds the tetrahedron just read; a missing file has to empty it as malformed
  // text does.
  EXPECT_FALSE(readFigFile(dir.path / "none.fig", solid, 0.05, nullptr, &fault));
  EXPECT_TRUE(solid.vertices.empty());
  EXPECT_EQ(faultText(fault, " "), "Datei fehlt");
}

// Editors that write UTF-8 may put a byte order mark before the text; it is no part of
// the first line.
TEST(FigFile, AByteOrderMarkBeforeTheTextIsPassedOver) {
  const std::string mark = "\xEF\xBB\xBF";
  TempDir dir;
  Solid solid, section;
  ASSERT_TRUE(readFigText(tetra, solid, 0.05, nullptr));
  // Taken from text without a mark and before the solid is reused, this is what both marked files
  // have to give. It also serves as the content of tetra.p.
  const std::string work = workFileText(solid, {}, false);
  writeText(dir.path / "tetra.fig", mark + tetra);
  writeText(dir.path / "tetra.p", mark + work);
  ReadFault fault;
  ASSERT_TRUE(readFigFile(dir.path / "tetra.fig", solid, 0.05, nullptr, &fault))
      << faultText(fault, " ");
  EXPECT_EQ(workFileText(solid, {}, false), work);
  ASSERT_TRUE(readWorkFile(dir.path / "tetra.p", solid, section, &fault)) << faultText(fault, " ");
  EXPECT_EQ(workFileText(solid, {}, false), work);
}

}  // namespace

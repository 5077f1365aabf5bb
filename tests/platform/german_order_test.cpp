// The order of the names in the load list.
#include "platform/german_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "scoped_directory.h"

TEST(GermanOrder, CaseIsIgnoredAndUmlautsSortAsTheirBaseLetters) {
  // "Über" sorts like "uber" and comes before "unter" because b < n; "öl" sorts like "ol" and
  // follows "Ofen" because f < l. By plain bytes the UTF-8 umlauts would come after all the ASCII
  // letters.
  std::vector<std::string> names = {"zebra", "Äpfel", "Birne",   "apfel",  "Über", "unter",
                                    "Zoo",   "ärger", "strasse", "straße", "Ofen", "öl"};
  std::ranges::sort(names,
                    [](const std::string& a, const std::string& b) { return germanBefore(a, b); });
  // Equal keys ("Äpfel" and "apfel", "strasse" and "straße") keep an order by their bytes.
  const std::vector<std::string> expected = {"apfel",   "Äpfel",  "ärger", "Birne", "Ofen",  "öl",
                                             "strasse", "straße", "Über",  "unter", "zebra", "Zoo"};
  EXPECT_EQ(names, expected);
  // std::sort needs a strict order: a name must not come before itself.
  EXPECT_FALSE(germanBefore("Gleich", "Gleich"));
}

TEST(GermanOrder, TheFilesOfADirectoryAreListedInIt) {
  const ScopedDirectory dir("german");
  // "b.p" has another extension and must be missing from the list; "ähnlich" follows "Achteck"
  // because c < h.
  for (const char* name : {"Würfel.fig", "wabe.fig", "Achteck.fig", "ähnlich.fig", "b.p"}) {
    std::ofstream(dir.path() / name) << "\n";
  }
  const std::vector<std::string> expected = {"Achteck.fig", "ähnlich.fig", "wabe.fig",
                                             "Würfel.fig"};
  EXPECT_EQ(filesWithExtension(dir.path(), ".fig"), expected);
}

#include "view/corner_names.h"

#include <gtest/gtest.h>

// Corners are named like the columns of a spreadsheet: A to Z, then AA to ZZ, then AAA.
TEST(CornerNames, CountOnLikeSpreadsheetColumns) {
  struct Row {
    int n;
    const char* name;
  };
  for (const Row& row : {Row{1, "A"},
                         {2, "B"},
                         {26, "Z"},
                         {27, "AA"},
                         {28, "AB"},
                         {52, "AZ"},
                         {53, "BA"},
                         {702, "ZZ"},
                         {703, "AAA"},
                         {18278, "ZZZ"}}) {
    SCOPED_TRACE(row.n);
    EXPECT_EQ(cornerName(row.n), row.name);
  }
}

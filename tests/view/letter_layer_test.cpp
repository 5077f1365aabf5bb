#include "view/letter_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A one-letter cell of width 1 and height 2 with its lower left corner at (x, y).
ScreenLetter letter(const std::string& name, double x, double y, bool ofCut) {
  ScreenLetter l;
  l.name = name;
  l.images = {{x, y}};
  l.boxes = {{x, x + 1, y, y + 2}};
  l.ofCut = ofCut;
  return l;
}

std::vector<std::string> namesOf(const std::vector<ScreenLetter>& letters) {
  std::vector<std::string> names;
  for (const ScreenLetter& l : letters) names.push_back(l.name);
  return names;
}

using Names = std::vector<std::string>;

}  // namespace

// The solid's letters first: B overlaps A and is left out, C touches B and shows. The
// cut's X, drawn later, goes first: it displaces A, and so B shows. Drawing the solid
// again writes what shows of it again; wiping the cut gives A its place back.
TEST(LetterLayer, TheCutsLettersGoFirstAndGiveWayBack) {
  LetterLayer layer;
  const LetterSet solid = {letter("A", 0, 0, false), letter("B", 0.5, 1, false),
                           letter("C", 1.5, 1, false)};
  const LetterSet cut = {letter("X", -0.5, -1, true)};
  LetterChange change = addLetters(layer, solid);
  EXPECT_EQ(namesOf(change.wiped), Names{});
  EXPECT_EQ(namesOf(change.written), (Names{"A", "C"}));

  change = addLetters(layer, cut);
  EXPECT_EQ(namesOf(change.wiped), Names{"A"});
  EXPECT_EQ(namesOf(change.written), (Names{"X", "B"}));

  change = addLetters(layer, solid);
  EXPECT_EQ(namesOf(change.wiped), Names{});
  EXPECT_EQ(namesOf(change.written), (Names{"B", "C"}));

  change = removeLetters(layer, cut);
  EXPECT_EQ(namesOf(change.wiped), (Names{"X", "B"}));
  EXPECT_EQ(namesOf(change.written), Names{"A"});
  EXPECT_EQ(namesOf(layer.shown), (Names{"A", "C"}));

  change = removeLetters(layer, cut);
  EXPECT_EQ(namesOf(change.wiped), Names{});
  EXPECT_EQ(namesOf(change.written), Names{});
  change = removeLetters(layer, solid);
  EXPECT_EQ(namesOf(change.wiped), (Names{"A", "C"}));
  EXPECT_TRUE(layer.sets.empty());
}

// The lessons shipped in figures/: saved work (.p) of a sample solid, turned to show it as a
// solid, with a cut through it that gives one classic section.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/solid.h"

// A point as an affine combination of the solid's corners: (corner index, weight) pairs
// whose weights add up to 1, so that it keeps its place when the solid is turned, centred
// and scaled.
using CornerMix = std::vector<std::pair<int, double>>;

struct Lesson {
  std::string name;     // the file's name without ".p"
  Solid figure;         // corners and edges, not yet turned
  CornerMix points[3];  // three points of the cut
};

std::vector<Lesson> lessons();

// The text of the lesson's .p file: the figure turned, prepared, with the cut line.
std::string lessonText(const Lesson& lesson);

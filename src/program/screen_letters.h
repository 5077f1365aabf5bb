// The corner letters on the screen: plain data kept by the program, so that a letter is
// wiped exactly where it was written and none is written over another.
#pragma once

#include <string>
#include <vector>

#include "gks/gks.h"
#include "program/transformations.h"

// One corner letter as it is written in a transformation: once, or in stereo once per
// eye image.
struct ScreenLetter {
  int transform = pictureView;
  std::string name;            // the letters, "A" to "Z", "AA", ...
  Gtxalign align;              // the letter extends away from the picture origin
  std::vector<Gpoint> images;  // where each image is written, in world coordinates
  std::vector<Glimit> boxes;   // the text cells each image covers, in normalized coordinates
  bool ofCut = false;          // a corner of the section or of the cut's trace: placed first
};

// The letters of one lettered drawing, in the order of its corners.
using LetterSet = std::vector<ScreenLetter>;

struct LetterLayer {
  std::vector<LetterSet> sets;      // the lettered drawings on the screen, in the order drawn
  std::vector<ScreenLetter> shown;  // the letters of them that are written
};

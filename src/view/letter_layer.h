// Which corner letters the screen shows: every lettered drawing adds its letters, and a
// letter that would overlap one already placed is left out, the letters of the cut
// placed first, then the others, each in the order drawn. Nothing here draws: the
// answers say which letters to wipe and which to write.
#pragma once

#include <vector>

#include "program/screen_letters.h"

// What the screen must change: letters to wipe, then letters to write.
struct LetterChange {
  std::vector<ScreenLetter> wiped;
  std::vector<ScreenLetter> written;
};

// Adds the letters of a drawing. Wiped: letters it displaces (a corner of the cut's over
// another's). Written: its letters that show. A drawing whose letters stand where those
// of one already there stand is that one again: its letters that show are written again.
LetterChange addLetters(LetterLayer& layer, LetterSet set);

// Takes away the drawing whose letters stand where these stand. Wiped: its letters that
// showed. Written: letters of other drawings that it kept out and that now show. Nothing
// when no such drawing is there.
LetterChange removeLetters(LetterLayer& layer, const LetterSet& set);

// Whether two letters' cells overlap (touching is no overlap).
bool lettersOverlap(const ScreenLetter& a, const ScreenLetter& b);

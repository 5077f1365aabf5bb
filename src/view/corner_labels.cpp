/*
 * Builds the letters for the corners of solids and nets, then writes or wipes them as the letter
 * layer decides. Each letter is measured with the text attributes in force, so a batch is built
 * between setLetterText and restoreTextDefaults. The layer in program.letters answers with the
 * letters to wipe and to write, and putLetters carries that out on the screen. Wiping comes before
 * writing, and makeRoomForLetters and writeLetters split the two so that a drawing can be made in
 * between.
 */
#include "view/corner_labels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "geometry/plane.h"
#include "gks/gks.h"
#include "gks/gks_transform.h"
#include "view/corner_names.h"
#include "view/letter_layer.h"

namespace {

// The sums are complete before a vertex moves: sx of 1, 2 and 6 has the mean 3 and becomes -2, -1
// and 3. An empty solid would divide by zero.
void centrePicture(Solid& solid) {
  if (solid.vertices.empty()) return;
  double x = 0, y = 0;
  for (const Vertex& v : solid.vertices) {
    x += v.sx;
    y += v.sy;
  }
  const auto count = static_cast<double>(solid.vertices.size());
  for (Vertex& v : solid.vertices) {
    v.sx -= x / count;
    v.sy -= y / count;
  }
}

// Compares positions and not indices, so a corner stored twice counts as reached when an edge ends
// at its twin.
bool reachedByDrawnEdge(const Solid& solid, const Vertex& corner, double tolerance) {
  for (const Edge& edge : solid.edges) {
    if (edge.kind == EdgeKind::notDrawn) continue;
    if (pointsEqual(solid.vertices[edge.v1], corner, tolerance) ||
        pointsEqual(solid.vertices[edge.v2], corner, tolerance)) {
      return true;
    }
  }
  return false;
}

// Alignment that makes the letter extend away from the picture origin.
Gtxalign awayFromOrigin(const Vertex& v) {
  if (v.sx > 0 && v.sy > 0) return {GAH_LEFT, GAV_BOTTOM};
  if (v.sx < 0 && v.sy > 0) return {GAH_RIGHT, GAV_BOTTOM};
  if (v.sx < 0 && v.sy < 0) return {GAH_RIGHT, GAV_TOP};
  return {GAH_LEFT, GAV_TOP};
}

// Measuring and writing both use these settings; otherwise the boxes in the layer would not match
// the letters on the screen.
void setLetterText(const Program& program) {
  gsetcharheight(0.05);
  gsetcharexp(1.0);
  gsettextcolour(program.layout.textColour);
}

// Sets fixed values, not those that were in force before setLetterText.
void restoreTextDefaults(const Program& program) {
  gsettextcolour(program.layout.textColour);
  gsetcharexp(0.6);
  gsetcharheight(0.5);
  gsettextalign({GAH_CENTRE, GAV_HALF});
}

int currentTransformation() {
  int tnr = 0;
  ginqcurntrannum(&tnr);
  return tnr;
}

// The screen's text cells of the name written at the point, in normalized coordinates.
Glimit cellsOf(int tnr, Gpoint at, const std::string& name) {
  Glimit window, viewport;
  ginqnormtran(tnr, &window, &viewport);
  Gextent extent;
  ginqtextextent(screenWs, at, name, &extent);
  // Corners 0 and 2 lie opposite each other. Normalized coordinates let letters of different
  // transformations be compared, and min and max put the limits in order.
  const Gpoint p = windowToViewport(window, viewport, extent.corners[0]);
  const Gpoint q = windowToViewport(window, viewport, extent.corners[2]);
  return {std::min(p.x, q.x), std::max(p.x, q.x), std::min(p.y, q.y), std::max(p.y, q.y)};
}

// The letter of a corner in the current transformation, text attributes set.
ScreenLetter letterAt(const Program& program, const Vertex& v, std::string name, bool ofCut) {
  ScreenLetter letter{currentTransformation(), std::move(name), awayFromOrigin(v), {}, {}, ofCut};
  letter.images.push_back({v.sx, v.sy});
  if (program.view.stereoView) letter.images.push_back({v.sx2, v.sy});
  // The alignment moves the text cells, so it must be set before they are measured.
  gsettextalign(letter.align);
  for (const Gpoint& at : letter.images) {
    letter.boxes.push_back(cellsOf(letter.transform, at, letter.name));
  }
  return letter;
}

// Writes the letters, or wipes them (screen text cells are opaque, so blanks at the same
// place wipe a letter), each in its own transformation.
void putLetters(const Program& program, const std::vector<ScreenLetter>& letters, bool draw) {
  if (letters.empty()) return;
  const LayoutState& layout = program.layout;
  // The loop selects each letter's own transformation, so the caller's is kept here and selected
  // again at the end.
  const int current = currentTransformation();
  setLetterText(program);
  for (const ScreenLetter& letter : letters) {
    gselnormtran(letter.transform);
    gsettextalign(letter.align);
    const bool stereo = letter.images.size() > 1;
    const std::string text = draw ? letter.name : std::string(letter.name.size(), ' ');
    for (std::size_t i = 0; i < letter.images.size(); ++i) {
      // Only letters written in stereo get a colour for each image; single letters and the wiping
      // blanks use the text colour.
      const int colour = !draw || !stereo ? layout.textColour
                         : i == 0         ? layout.sectionFillColour
                                          : layout.accentColour;
      gsettextcolour(colour);
      gtext(letter.images[i], text);
    }
  }
  restoreTextDefaults(program);
  gselnormtran(current);
}

// Wiping goes first, since the opaque blanks could otherwise erase a letter just written nearby.
void apply(const Program& program, const LetterChange& change) {
  putLetters(program, change.wiped, false);
  putLetters(program, change.written, true);
}

void showOrHide(Program& program, LetterSet letters, bool draw) {
  if (draw) {
    writeLetters(program, makeRoomForLetters(program, std::move(letters)));
  } else {
    // The layer finds the drawing by where its letters stand, so hiding needs letters built at the
    // same positions as when they were shown.
    apply(program, removeLetters(program.letters, letters));
  }
}

}  // namespace

LetterSet cornerLetters(const Program& program, const Solid& solid, int firstLabel) {
  LetterSet letters;
  setLetterText(program);
  const bool ofCut = isSection(program.slots, solid);
  int label = firstLabel;
  for (const Vertex& v : solid.vertices) {
    if (reachedByDrawnEdge(solid, v, program.pick.snapTolerance)) {
      letters.push_back(letterAt(program, v, cornerName(label), ofCut));
    }
    // Counts skipped corners too: from label 1, with the second of three corners unreached, the
    // letters are A and C.
    ++label;
  }
  restoreTextDefaults(program);
  return letters;
}

// The layer already counts the returned letters as shown, so the caller must pass them to
// writeLetters.
std::vector<ScreenLetter> makeRoomForLetters(Program& program, LetterSet letters) {
  LetterChange change = addLetters(program.letters, std::move(letters));
  putLetters(program, change.wiped, false);
  return std::move(change.written);
}

void writeLetters(const Program& program, const std::vector<ScreenLetter>& letters) {
  putLetters(program, letters, true);
}

void labelCorners(Program& program, Solid& solid, int firstLabel, bool centre, bool draw) {
  // Must come before the letters are built, as they take their places and alignment from the moved
  // positions.
  if (centre) centrePicture(solid);
  showOrHide(program, cornerLetters(program, solid, firstLabel), draw);
}

void labelNet(Program& program, const Solid& net, const NetCorners& corners, int firstCutLabel,
              bool draw) {
  LetterSet letters;
  setLetterText(program);
  // Stops at the shorter of the two lists, which are matched by index.
  for (std::size_t i = 0; i < net.vertices.size() && i < corners.size(); ++i) {
    const int label = corners[i].label;
    if (label < 1) continue;
    letters.push_back(
        letterAt(program, net.vertices[i], cornerName(label), label >= firstCutLabel));
  }
  restoreTextDefaults(program);
  showOrHide(program, std::move(letters), draw);
}

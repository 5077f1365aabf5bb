#include "view/corner_labels.h"

#include <string>

#include "geometry/plane.h"
#include "gks/gks.h"
#include "view/corner_names.h"

namespace {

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

bool reachedByDrawnEdge(const Solid& solid, const Vertex& corner, double tolerance) {
  for (const Edge& edge : solid.edges) {
    if (edge.kind == 6) continue;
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

void writeLetter(const Program& program, const Vertex& v, const std::string& name, bool draw) {
  const LayoutState& layout = program.layout;
  const bool stereo = program.view.stereoView != 0;
  // Screen text cells are opaque, so a blank at the same place wipes a letter.
  const std::string text = draw ? name : std::string(name.size(), ' ');
  gsettextalign(awayFromOrigin(v));
  gsettextcolour(draw && stereo ? layout.sectionFillColour : layout.textColour);
  gtext({v.sx, v.sy}, text);
  if (!stereo) return;
  if (draw) gsettextcolour(layout.accentColour);
  gtext({v.sx2, v.sy}, text);
}

void setLetterText(const Program& program) {
  gsetcharheight(0.05);
  gsetcharexp(1.0);
  gsettextcolour(program.layout.textColour);
}

void restoreTextDefaults(const Program& program) {
  gsettextcolour(program.layout.textColour);
  gsetcharexp(0.6);
  gsetcharheight(0.5);
  gsettextalign({GAH_CENTRE, GAV_HALF});
}

}  // namespace

void labelCorners(const Program& program, Solid& solid, int firstLetter, bool centre, bool draw) {
  setLetterText(program);
  if (centre) centrePicture(solid);
  int letter = firstLetter;
  for (const Vertex& v : solid.vertices) {
    // Codes past 255 name no character (a byte would wrap round to "A" again): the
    // corners beyond get no letter.
    if (letter > 255) break;
    if (reachedByDrawnEdge(solid, v, program.shell.snapTolerance)) {
      writeLetter(program, v, cornerName(letter - 64), draw);
    }
    ++letter;
  }
  restoreTextDefaults(program);
}

void labelNet(const Program& program, const Solid& net, const NetCorners& corners, bool draw) {
  setLetterText(program);
  for (std::size_t i = 0; i < net.vertices.size() && i < corners.size(); ++i) {
    if (corners[i].label < 1 || 64 + corners[i].label > 255) continue;
    writeLetter(program, net.vertices[i], cornerName(corners[i].label), draw);
  }
  restoreTextDefaults(program);
}

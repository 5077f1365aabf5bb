#include "view/scene.h"

#include <array>
#include <vector>

#include "gks/gks.h"
#include "program/bundles.h"
#include "program/transformations.h"
#include "view/corner_labels.h"
#include "view/section_drawing.h"
#include "view/writing_mark.h"

namespace {

// Sections are hatched everywhere but in the right-hand view, which shows them by sides;
// erasing wipes the hatching wherever drawing put it, the left-hand view included.
bool hatchedIn(const Program& program, const Solid& solid, int view) {
  return isSection(program.slots, solid) && program.settings.hatchSection && view != rightView;
}

// The section's letters follow those of the work solid's corners.
int firstLabelOf(const Program& program, const Solid& solid) {
  if (!isSection(program.slots, solid)) return 1;
  return 1 + static_cast<int>(program.slots.workSolid.vertices.size());
}

void beginWriting(const Program& program, const Solid& solid, int view) {
  gactivatews(psWs);
  // A solid begins a new page; its section and the right-hand view join the page in use.
  if (view != rightView && !isSection(program.slots, solid)) gclearws(psWs, GCONDITIONALLY);
}

// The mark stays on the screen between drawings; a drawing or erasing in the corner may
// have taken part of it.
void endWriting(const Program& program, int view) {
  gdeactivatews(psWs);
  showWritingMark(program, true);
  gselnormtran(view);
}

// The colour of an edge's first image.
int firstImageColour(const Program& program, const Edge& edge, int colour) {
  const LayoutState& layout = program.layout;
  if (colour == 0) return 0;
  if (program.view.stereoView) return layout.sectionFillColour;
  if (!program.slots.netSolid.faces.empty()) {
    return edge.kind == EdgeKind::sectionSide ? layout.sectionFillColour : layout.inkColour;
  }
  return colour;
}

}  // namespace

void drawSolid(Program& program, Solid& solid, int view) {
  if (solid.faces.empty()) return;
  const LayoutState& layout = program.layout;
  const bool writing = writingPostScript(program);
  gselnormtran(view);
  // The letters these displace are wiped before the lines are drawn, so that the blanks
  // take none of them away, and before PostScript writing begins, which wants no blanks.
  std::vector<ScreenLetter> letters;
  if (program.settings.showNames) {
    letters =
        makeRoomForLetters(program, cornerLetters(program, solid, firstLabelOf(program, solid)));
  }
  if (writing) beginWriting(program, solid, view);
  gselnormtran(view);
  if (hatchedIn(program, solid, view)) {
    fillSection(program, solid, layout.sectionFillColour, true);
  } else {
    drawEdges(program, solid,
              isSection(program.slots, solid) ? layout.sectionFillColour : layout.inkColour);
  }
  writeLetters(program, letters);
  if (writing) endWriting(program, view);
}

void eraseSolid(Program& program, Solid& solid, int view) {
  if (solid.faces.empty()) return;
  gselnormtran(view);
  if (hatchedIn(program, solid, view)) {
    fillSection(program, solid, 0, true);
  } else {
    drawEdges(program, solid, 0);
  }
  if (program.settings.showNames) {
    labelCorners(program, solid, firstLabelOf(program, solid), false, false);
  }
  if (writingPostScript(program)) showWritingMark(program, true);
  gselnormtran(view);
}

void drawEdges(const Program& program, const Solid& solid, int colour) {
  const bool stereo = program.view.stereoView;
  for (const Edge& edge : solid.edges) {
    if (edge.kind == EdgeKind::notDrawn) continue;
    const Vertex& p = solid.vertices[edge.v1];
    const Vertex& q = solid.vertices[edge.v2];
    gsetlineindex(static_cast<int>(edge.kind));  // the line bundle of the kind's number
    gsetlinecolour(firstImageColour(program, edge, colour));
    gpolyline(std::array<Gpoint, 2>{Gpoint{p.sx, p.sy}, Gpoint{q.sx, q.sy}});
    if (!stereo) continue;
    gsetlinecolour(colour != 0 ? program.layout.accentColour : 0);
    gpolyline(std::array<Gpoint, 2>{Gpoint{p.sx2, p.sy}, Gpoint{q.sx2, q.sy}});
  }
  gsetlinecolour(colour);
  gsetlineindex(lineBundle::thin);
}

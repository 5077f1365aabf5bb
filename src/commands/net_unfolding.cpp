#include "commands/net_unfolding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "commands/face_on.h"
#include "commands/scoped_value.h"
#include "commands/turning.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/face_tree.h"
#include "model/lists.h"
#include "program/program.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

constexpr int dotsPerLine = 15;
constexpr int firstDotLine = 2;
// Line 7 holds the acknowledgement that follows.
constexpr int lastDotLine = 6;

// The pauses of one unfolding (two per face, after each phase of its face-on turn) take
// at most this long together: a small solid unfolds at the pace of the short pause, a
// large one (the sphere's 500 faces) in shorter pauses instead of minutes.
constexpr std::uint32_t unfoldingBudgetMs = 10000;

std::uint32_t pausePerPhase(std::size_t faces) {
  const std::size_t share = unfoldingBudgetMs / (2 * std::max<std::size_t>(faces, 1));
  return static_cast<std::uint32_t>(std::min<std::size_t>(share, shortPauseMs));
}

// Turns the face polygon in the section slot parallel to the screen with its outer side
// away from the eye.
void turnFaceOn(Program& program, int view, std::uint32_t pauseMs) {
  Solid& section = program.slots.section;
  if (isFrontFace(section.faces.front(), section, program.view)) {
    turnAboutX(program, 0, -1, 0, view, 0);
  }
  {
    // The face-on turn leaves a plane within the snap tolerance of face-on as it is; a
    // face of the net must lie exactly face-on, or it comes out foreshortened.
    const ScopedValue exact(program.shell.snapTolerance, 0.0);
    turnCutFaceOn(program, 0, view, 0, pauseMs);
  }
  // A face seen edge-on at the start (c = 0 counts as in front) can end facing the eye,
  // and would be mirrored over its parent: half a turn about the vertical axis puts it
  // with the others.
  if (section.faces.front().c > 0) turnAboutY(program, 0, -1, 0, view, 0);
}

// Shrinks the face polygon and, for a face with a parent, turns and shifts it in the
// screen plane until its shared edge lies on the parent's, with the same direction; the
// face then hangs on the far side of the fold, drawn dashed while building.
void placeFace(Program& program, const FaceTreeEntry& entry) {
  Solid& section = program.slots.section;
  projectVertices(section.vertices, program.view);
  scalePicture(section, netShrink);
  if (entry.parent < 0) return;
  const Solid& net = program.slots.netSolid;
  const Face& parent = net.faces[static_cast<std::size_t>(entry.parent)];
  const Edge& p =
      net.edges[static_cast<std::size_t>(parent.ring[static_cast<std::size_t>(entry.parentEdge)])];
  Edge& c = section.edges[static_cast<std::size_t>(entry.childEdge)];
  c.kind = 3;
  const double angle = signedEdgeAngle(net, p, section, c, program.view.pictureShape);
  turnInScreenPlane(program, section, std::sin(angle), std::cos(angle), 0, 0);
  const Vertex& to = net.vertices[static_cast<std::size_t>(p.v1)];
  const Vertex& from = section.vertices[static_cast<std::size_t>(c.v1)];
  shiftPicture(section, to.sx - from.sx, to.sy - from.sy);
}

// The placed faces as dots, 15 to a prompt line from line 2 to line 6; past line 6 that
// line is wiped and counts again.
void countPlaced(Program& program, int placed) {
  const int row = placed / dotsPerLine;
  const int line = std::min(firstDotLine + row, lastDotLine);
  const int dots = placed % dotsPerLine;
  if (dots == 0 && firstDotLine + row > lastDotLine) {
    showPromptLine(program, line, 0, std::string(dotsPerLine - 1, '.'));
  }
  if (dots > 0) showPromptLine(program, line, 1, std::string(static_cast<std::size_t>(dots), '.'));
}

}  // namespace

void unfoldNet(Program& program, const std::vector<Vertex>& cutCorners, NetCorners& corners,
               int view) {
  SolidSlots& slots = program.slots;
  const std::vector<FaceTreeEntry> tree = buildFaceTree(slots.workSolid);
  releaseSolid(slots.netSolid);
  corners.clear();
  const double tolerance = program.shell.snapTolerance;
  const NetSource source{slots.workSolid, cutCorners, program.settings.showNames != 0, tolerance};
  NetCorners faceCorners;
  const std::uint32_t pauseMs = pausePerPhase(tree.size());
  for (std::size_t q = 0; q < tree.size(); ++q) {
    const Face& face = slots.workSolid.faces[static_cast<std::size_t>(tree[q].face)];
    makeFacePolygon(slots.section, faceCorners, face, source);
    turnFaceOn(program, view, pauseMs);
    placeFace(program, tree[q]);
    addToNet(slots.netSolid, corners, slots.section, faceCorners, tree[q].parent);
    {
      const ScopedValue lettersOff(program.settings.showNames, 0);
      drawSolid(program, slots.section, view);
    }
    releaseSolid(slots.section);
    countPlaced(program, static_cast<int>(q) + 1);
  }
}

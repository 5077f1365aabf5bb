#include "commands/ansicht/net_unfolding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "commands/ansicht/net_layout.h"
#include "commands/common/scoped_value.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/face_tree.h"
#include "gks/gks.h"
#include "model/lists.h"
#include "program/program.h"
#include "view/scene.h"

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

// The fit of the picture into the window of the transformation, netMargin free around it.
PictureFit fitInto(const Solid& picture, int view) {
  Glimit window, viewport;
  ginqnormtran(view, &window, &viewport);
  return centredFit(picture, {window.xmin, window.xmax, window.ymin, window.ymax}, netMargin);
}

// The placed faces as dots, 15 to a prompt line from line 2 to line 6; past line 6 that
// line is wiped and counts again.
void countPlaced(Program& program, int placed) {
  const int row = placed / dotsPerLine;
  const int line = std::min(firstDotLine + row, lastDotLine);
  const int dots = placed % dotsPerLine;
  if (dots == 0 && firstDotLine + row > lastDotLine) {
    erasePromptLine(program, line, std::string(dotsPerLine - 1, '.'));
  }
  if (dots > 0) showPromptLine(program, line, std::string(static_cast<std::size_t>(dots), '.'));
}

}  // namespace

void unfoldNet(Program& program, const Solid& cut, NetCorners& corners, int view) {
  SolidSlots& slots = program.slots;
  const std::vector<FaceTreeEntry> tree = buildFaceTree(slots.workSolid);
  const NetTrace trace = traceOnFaces(cut, slots.workSolid, program.pick.snapTolerance);
  const NetSource source{slots.workSolid, trace, program.settings.showNames};
  NetLayout layout = layOutNet(tree, source, program.view);
  const PictureFit fit = fitInto(layout.net, view);
  applyFit(layout.net, fit);
  releaseSolid(slots.netSolid);
  slots.netSolid = std::move(layout.net);
  corners = std::move(layout.corners);
  const std::uint32_t pauseMs = pausePerPhase(tree.size());
  for (std::size_t q = 0; q < layout.polygons.size(); ++q) {
    readKeyTimed(program, pauseMs);
    readKeyTimed(program, pauseMs);
    Solid& polygon = layout.polygons[q];
    applyFit(polygon, fit);
    {
      const ScopedValue lettersOff(program.settings.showNames, false);
      drawSolid(program, polygon, view);
    }
    countPlaced(program, static_cast<int>(q) + 1);
  }
}

void fitNet(Program& program, int view) {
  Solid& net = program.slots.netSolid;
  applyFit(net, fitInto(net, view));
}

#include "commands/common/point_picking.h"

#include <array>
#include <optional>

#include "commands/common/division_bar.h"
#include "commands/common/pick_on_solid.h"
#include "commands/common/scene_redraw.h"
#include "dialogs/prompt.h"
#include "platform/platform.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"

namespace {

void drawSegment(Gpoint from, Gpoint to, int colour) {
  gselnormtran(pictureView);
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  const std::array<Gpoint, 2> line{from, to};
  gpolyline(line);
}

// The picked-position table of one pickPoints call, entry k for the k-th point.
struct PickLoop {
  Program& program;
  std::vector<Vertex>& points;
  std::array<Gpoint, 4> table{};  // the picture position of the k-th point
  std::array<int, 4> bundles{};   // the marker bundle of the k-th point
  int count = 0;
  bool keepCursor = false;  // the next request starts where this one ended

  Gpoint last() const { return table[static_cast<std::size_t>(count)]; }

  void takeBack() {
    PickState& pick = program.pick;
    const Gpoint gone = last();
    drawPickMark({gone.x, gone.y}, markerBundle::frontPoint, 0);
    points.pop_back();
    if (points.empty()) pick.echoType = locatorEcho::trackingCross;
    if (count > 1) drawSegment(table[static_cast<std::size_t>(count - 1)], gone, 0);
    drawScene(program);
    --count;
    redrawPoints();
    pick.initialPosition = count > 0 ? last() : gone;
    keepCursor = true;
  }

  // The marks and the lines between them, drawn again after the solid was: erasing a
  // mark or a line and redrawing the solid may have wiped part of them.
  void redrawPoints() const {
    for (int k = 1; k <= count; ++k) {
      const Gpoint at = table[static_cast<std::size_t>(k)];
      if (k > 1) drawSegment(table[static_cast<std::size_t>(k - 1)], at, program.layout.inkColour);
      drawPickMark({at.x, at.y}, bundles[static_cast<std::size_t>(k)],
                   program.layout.sectionFillColour);
    }
  }

  void chosen(const Gpoint& clicked, const DivisionBar* bar, int n) {
    PickState& pick = program.pick;
    const std::size_t next = static_cast<std::size_t>(count) + 1;
    table[next] = clicked;
    if (const std::optional<int> bundle = pickMarked(program, points, {clicked.x, clicked.y})) {
      const Gpoint snapped{points.back().sx, points.back().sy};
      table[next] = snapped;
      bundles[next] = *bundle;
      pick.initialPosition = snapped;
      ++count;
      pick.echoType = locatorEcho::rubberLine;
      redrawPoints();
      return;
    }
    if (bar != nullptr) chooseDivisionDigit(program, *bar, clicked);
    if (n > 1) keepCursor = true;
    drawScene(program);
    redrawPoints();
    pick.initialPosition = count > 0 ? last() : clicked;
  }

  void elsewhere() {
    PickState& pick = program.pick;
    if (count > 0) {
      pick.initialPosition = last();
      return;
    }
    pick.initialPosition = {0, 0};
    pick.echoType = locatorEcho::trackingCross;
  }
};

// With a mouse the keys steer the cursor as they do without one.
void initLocator(const Program& program, bool keepCursor) {
  ginitloc(screenWs, locatorDevice, {pictureView, program.pick.initialPosition},
           program.pick.echoType, program.layout.pictureEchoArea,
           Glocrec{.keepCursorPosition = keepCursor, .steerByKeys = true});
}

// After a request: one press is one answer, and keys typed ahead are dropped.
void settleInput(Program& program) {
  if (program.prompt.mousePresent) waitForButtonsReleased(program.platform);
  flushKeys(program.platform);
}

}  // namespace

bool pickPoints(Program& program, std::vector<Vertex>& pickedPoints, int n) {
  program.pick.echoType = locatorEcho::trackingCross;
  pickedPoints.clear();
  gsetviewportpri(pictureView, rightView, GHIGHER);
  std::optional<DivisionBar> bar;
  if (n == 3) bar = showDivisionBar(program);
  PickLoop loop{program, pickedPoints};
  initLocator(program, false);
  for (;;) {
    Gqloc answer;
    greqloc(screenWs, locatorDevice, &answer);
    settleInput(program);
    loop.keepCursor = false;
    if (answer.status == GNONE) {
      if (loop.count == 0) return false;
      loop.takeBack();
    } else if (answer.loc.transform == pictureView) {
      loop.chosen(answer.loc.position, bar ? &*bar : nullptr, n);
    } else {
      loop.elsewhere();
    }
    if (loop.count == n) return true;
    initLocator(program, loop.keepCursor);
  }
}

std::optional<int> chooseFace(Program& program) {
  std::vector<Vertex> picked;
  if (!pickPoints(program, picked, 1)) return std::nullopt;
  return program.pick.pickedFace + 1;
}

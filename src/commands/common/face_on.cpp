/*
 * Turns solids in steps so that a cut can be seen face-on, and turns finished drawings within the
 * screen plane. turnCutFaceOn works on the space coordinates through turnAboutY and turnAboutX,
 * whereas turnInScreenPlane changes only projected positions. A new projection therefore does not
 * include the latter turn.
 */
#include "commands/common/face_on.h"

#include <array>
#include <cmath>
#include <numbers>

#include "commands/common/turning.h"
#include "dialogs/keys.h"
#include "program/program.h"
#include "view/corner_labels.h"
#include "view/scene.h"

namespace {

constexpr double largestAnimationStep = 0.4;

// One step when not animated; otherwise twice the fewest steps of at most 0.4 radians,
// so that every drawn step is at most 0.2.
int stepCount(double angle, bool animate) {
  if (!animate) return 1;
  // For 1.0 radian, n = 2 still gives 0.5, so n becomes 3 and the turn is drawn in 6 steps of
  // about 0.167.
  int n = 1;
  while (std::abs(angle / n) > largestAnimationStep) ++n;
  return 2 * n;
}

void labelIfLettersOff(Program& program, Solid& solid, bool labels, bool draw) {
  if (labels && !program.settings.showNames) labelCorners(program, solid, 1, false, draw);
}

}  // namespace

double angleAboutY(const Face& plane) {
  // With c = 0 the quotient does not exist: a quarter turn is needed, or none when a is 0 as well.
  if (plane.c != 0) return std::atan(plane.a / plane.c);
  return plane.a == 0 ? 0 : std::numbers::pi / 2;
}

double angleAboutX(const Face& plane) {
  return plane.c != 0 ? std::atan(plane.b / plane.c) : std::numbers::pi / 2;
}

int turnCutFaceOn(Program& program, const TurnScope& scope) {
  return turnCutFaceOn(program, scope, shortPauseMs);
}

int turnCutFaceOn(Program& program, const TurnScope& scope, std::uint32_t pauseMs) {
  Solid& section = program.slots.section;
  if (section.faces.empty()) return 0;
  const double tolerance = program.pick.snapTolerance;
  if (std::abs(section.faces.front().a) < tolerance &&
      std::abs(section.faces.front().b) < tolerance) {
    return 1;
  }
  const double phi = angleAboutY(section.faces.front());
  int n = stepCount(phi, scope.redraw);
  for (int step = 0; step < n; ++step) {
    turnAboutY(program, std::sin(phi / n), std::cos(phi / n), scope);
    readKeyTimed(program, pauseMs);
  }
  // The second angle can be taken only now, because the turn about y has changed c.
  const double psi = angleAboutX(section.faces.front());
  n = stepCount(psi, scope.redraw);
  for (int step = 0; step < n; ++step) {
    turnAboutX(program, -std::sin(psi / n), std::cos(psi / n), scope);
    readKeyTimed(program, pauseMs);
  }
  return n;
}

void turnInScreenPlane(Program& program, Solid& solid, double s, double c, int view, bool labels) {
  if (view != noView) eraseSolid(program, solid, view);
  labelIfLettersOff(program, solid, labels, false);
  const double shape = program.view.pictureShape;
  for (Vertex& vertex : solid.vertices) {
    const double x = vertex.sx;
    // Dividing by the shape gives both axes the same unit, without which the turn would distort
    // the drawing. With shape 0.8, s = 1 and c = 0, the point (1, 0) goes to (0, -0.8).
    const double y = vertex.sy / shape;
    vertex.sx = x * c + y * s;
    vertex.sy = shape * (y * c - x * s);
    // Uses the y saved above, since sy already holds the turned position.
    if (program.view.stereoView) vertex.sx2 = vertex.sx2 * c + y * s;
  }
  if (view != noView) drawSolid(program, solid, view);
  labelIfLettersOff(program, solid, labels, true);
}

void frameView(Program& program, int transformation) {
  gselnormtran(transformation);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(program.layout.frameColour);
  gfillarea(std::array<Gpoint, 4>{{{-0.9, -1.8}, {0.9, -1.8}, {0.9, 1.8}, {-0.9, 1.8}}});
}

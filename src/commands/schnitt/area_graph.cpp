/*
 * Computes and draws the area of a family of plane sections as a curve over the plane's distance
 * or angle. makeAreaGraph samples the curve and, for parallel planes, adds the two volumes shown
 * in the caption; drawAreaGraph then draws axes, curve, member marks and caption in that order.
 * graphPoint is the one mapping from parameter and area to the picture, so ticks, curve, marks and
 * the search for the nearest member agree.
 */
#include "commands/schnitt/area_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "geometry/measures.h"
#include "platform/cp437.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "text/decimal_text.h"

namespace {

// The plot's box in the right view's window (x -0.9 to 0.9, y -1.8 to 1.8).
constexpr double boxLeft = -0.5, boxRight = 0.8, boxBottom = -0.9, boxTop = 1.4;
constexpr double tickLength = 0.04;

// Falls back to 1 when there are no samples or all areas are 0, because graphPoint divides by the
// result.
double highestArea(const AreaGraph& graph) {
  double most = 0;
  for (const AreaSample& sample : graph.curve.samples) most = std::max(most, sample.area);
  return most > 0 ? most : 1;
}

// A range without width counts as 1, again to keep the division in graphPoint defined.
double parameterSpan(const AreaGraph& graph) {
  const double span = graph.curve.last - graph.curve.first;
  return span > 0 ? span : 1;
}

// Rounds a quarter of the span up to 1, 2, 5 or 10 times a power of ten. A span of 7 gives rough
// 1.75 and step 2; a span of 35 gives rough 8.75, beyond 5, and step 10. The span must be positive
// for the logarithm.
double tickStep(double span) {
  const double rough = span / 4;
  const double unit = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * unit >= rough) return factor * unit;
  }
  return 10 * unit;
}

// The decimals a tick label needs to tell its neighbours apart.
int decimalsFor(const std::vector<double>& ticks) {
  // A lone tick has no step to judge by and gets one decimal. Otherwise a step of 0.05 gives 2
  // decimals, and a step of 20 gives a negative number that is clamped to 0.
  if (ticks.size() < 2) return 1;
  const double step = ticks[1] - ticks[0];
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 4);
}

void setText(const Program& program, Gtxalign align) {
  gsetcharheight(0.05);
  gsetcharexp(1.0);
  gsettextcolour(program.layout.textColour);
  gsettextalign(align);
}

void drawLine(Gpoint from, Gpoint to, int colour) {
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  gpolyline(std::array<Gpoint, 2>{from, to});
}

void drawAxes(const Program& program, const AreaGraph& graph) {
  const int ink = program.layout.inkColour;
  drawLine({boxLeft, boxBottom}, {boxRight, boxBottom}, ink);
  drawLine({boxLeft, boxBottom}, {boxLeft, boxTop}, ink);
  const std::vector<double> xs = tickValues(graph.curve.first, graph.curve.last);
  setText(program, {GAH_CENTRE, GAV_TOP});
  for (const double x : xs) {
    const double at = graphPoint(graph, x, 0).x;
    drawLine({at, boxBottom}, {at, boxBottom - tickLength}, ink);
    gtext({at, boxBottom - 2 * tickLength}, fixedDecimals(x, decimalsFor(xs)));
  }
  gtext({(boxLeft + boxRight) / 2, boxBottom - 0.2}, graph.turned ? "Winkel" : "Abstand");
  // These ticks are round numbers in the scaled units of the labels, so each is divided by
  // areaScale again before graphPoint, which expects unscaled areas.
  const std::vector<double> ys = tickValues(0, areaScale * highestArea(graph));
  setText(program, {GAH_RIGHT, GAV_HALF});
  for (const double y : ys) {
    const double at = graphPoint(graph, graph.curve.first, y / areaScale).y;
    drawLine({boxLeft, at}, {boxLeft - tickLength, at}, ink);
    gtext({boxLeft - 2 * tickLength, at}, fixedDecimals(y, decimalsFor(ys)));
  }
  setText(program, {GAH_LEFT, GAV_BOTTOM});
  gtext({boxLeft, boxTop + 0.05}, cp437("Fläche"));
}

void drawCurve(const Program& program, const AreaGraph& graph) {
  std::vector<Gpoint> points;
  points.reserve(graph.curve.samples.size());
  for (const AreaSample& sample : graph.curve.samples) {
    points.push_back(graphPoint(graph, sample.parameter, sample.area));
  }
  // A GKS polyline needs at least two points.
  if (points.size() < 2) return;
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(program.layout.sectionFillColour);
  gpolyline(points);
}

void drawCaption(const Program& program, const AreaGraph& graph) {
  if (!graph.sliceSum || !graph.volume) return;
  setText(program, {GAH_LEFT, GAV_HALF});
  gtext({-0.85, -1.4}, "Summe der Schnitte: " + fixedDecimals(volumeScale * *graph.sliceSum, 1));
  gtext({-0.85, -1.6}, "Volumen: " + fixedDecimals(*graph.volume, 1));
}

}  // namespace

AreaGraph makeAreaGraph(const Solid& solid, const PlaneFamily& family, int sampleCount) {
  AreaGraph graph{areaCurve(solid, family, sampleCount), {}, family.axis.has_value(), {}, {}};
  if (!family.axis) {
    // Integrating the section area over the distance gives the volume only for parallel planes, so
    // a family turning about an axis leaves both values empty and gets no caption.
    graph.sliceSum = exactAreaIntegral(solid, family.start);
    graph.volume = measureVolume(solid).volume;
  }
  return graph;
}

// Scales both values to fractions of the box: the middle of the parameter range at half the
// highest area gives u = v = 0.5 and the point (0.15, 0.25).
Gpoint graphPoint(const AreaGraph& graph, double parameter, double area) {
  const double u = (parameter - graph.curve.first) / parameterSpan(graph);
  const double v = area / highestArea(graph);
  return {boxLeft + u * (boxRight - boxLeft), boxBottom + v * (boxTop - boxBottom)};
}

std::vector<double> tickValues(double low, double high) {
  if (!(high > low)) return {low};
  const double step = tickStep(high - low);
  std::vector<double> ticks;
  // The slack of a billionth of a step keeps end ticks that rounding would push just outside. From
  // -3 to 4 the step is 2, k runs from -1 to 2, and the ticks are -2, 0, 2 and 4.
  for (double k = std::ceil(low / step - 1e-9); k * step <= high + 1e-9 * step; ++k) {
    // ceil can give a negative zero, for instance from -0.5; this turns it into a plain 0 for the
    // label.
    ticks.push_back(k * step == 0 ? 0 : k * step);
  }
  return ticks;
}

std::optional<int> memberNearest(const AreaGraph& graph, Gpoint position) {
  std::optional<int> nearest;
  double best = 0;
  for (std::size_t i = 0; i < graph.members.size(); ++i) {
    // Only the horizontal distance counts, so the area passed is irrelevant. On a tie the earlier
    // member stays, and without members the result is empty.
    const double gap = std::abs(graphPoint(graph, graph.members[i].parameter, 0).x - position.x);
    if (!nearest || gap < best) {
      nearest = static_cast<int>(i);
      best = gap;
    }
  }
  return nearest;
}

void drawAreaGraph(Program& program, const AreaGraph& graph) {
  const bool writing = program.postscript.active && program.postscript.open;
  // GKS sends output to the active workstations, so the graph also reaches the PostScript file
  // between this call and the matching gdeactivatews; an early return in between would leave it
  // active.
  if (writing) gactivatews(psWs);
  gselnormtran(rightView);
  drawAxes(program, graph);
  drawCurve(program, graph);
  for (std::size_t i = 0; i < graph.members.size(); ++i) {
    drawMemberMark(program, graph, static_cast<int>(i), false);
  }
  drawCaption(program, graph);
  if (writing) gdeactivatews(psWs);
}

void drawMemberMark(const Program& program, const AreaGraph& graph, int member, bool highlighted) {
  // at() throws for an index outside the members. The function selects its own transformation, so
  // one mark can be redrawn alone to switch its highlight on or off.
  const AreaSample& sample = graph.members.at(static_cast<std::size_t>(member));
  gselnormtran(rightView);
  gsetmarkerindex(markerBundle::frontPoint);
  gsetmarkercolour(highlighted ? program.layout.accentColour : program.layout.inkColour);
  const Gpoint at = graphPoint(graph, sample.parameter, sample.area);
  gpolymarker(std::array<Gpoint, 1>{at});
}

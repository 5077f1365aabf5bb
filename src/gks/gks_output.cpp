// Output primitives of the kernel: world coordinates through the selected transformation
// to NDC, attributes resolved per workstation, handed to every active workstation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gks/gks.h"
#include "gks/gks_state.h"
#include "gks/gks_transform.h"

namespace {

// Draws polylines, markers, filled areas and text by mapping world points to NDC once and then
// calling the driver of each active workstation. Every primitive passes drawable first, so a
// refused call maps and draws nothing. Line and marker styles are resolved inside the loop because
// each workstation has its own bundle tables; fill and text styles are resolved once, since their
// bundled values are constants. The enumerators index Attributes::asf, so reordering them changes
// which flag governs which aspect.
enum AsfSlot : std::size_t {
  asfLineType,
  asfLineWidth,
  asfLineColour,
  asfMarkerType,
  asfMarkerSize,
  asfMarkerColour,
  asfTextFont,
  asfCharExpansion,
  asfCharSpacing,
  asfTextColour,
  asfFillInterior,
  asfFillStyle,
  asfFillColour,
};

// T is deduced from both values, so they must have the same type: 1.0 goes with a double, 1 with
// an int.
template <typename T>
T pick(const Attributes& a, AsfSlot slot, T individual, T bundled) {
  return a.asf[slot] == GINDIVIDUAL ? individual : bundled;
}

const Transformation& selected() {
  const KernelState& k = kernelState();
  return k.transformations[static_cast<std::size_t>(k.current)];
}

std::vector<Gpoint> toNdc(std::span<const Gpoint> points) {
  const Transformation& t = selected();
  std::vector<Gpoint> ndc;
  ndc.reserve(points.size());
  for (const Gpoint& p : points) ndc.push_back(windowToViewport(t.window, t.viewport, p));
  return ndc;
}

// Checks the state and the number of points; true when the primitive is drawn.
bool drawable(std::size_t count, std::size_t least, const char* function) {
  if (!kernelOpen(errNotActiveOrOpen, function)) return false;
  const auto& open = kernelState().workstations;
  const bool anyActive =
      std::any_of(open.begin(), open.end(), [](const auto& ws) { return ws.second.active; });
  // An open kernel without an active workstation reports the same error as a closed one. The point
  // count is checked last, so a refused call reports exactly one error.
  if (!anyActive) {
    reportError(errNotActiveOrOpen, function);
    return false;
  }
  if (count >= least) return true;
  reportError(errPointCount, function);
  return false;
}

LineStyle lineStyle(const Attributes& a, const OpenWorkstation& ws) {
  // Bundle indices start at 1 and the array at 0, so index 1 reads element 0; lineIndex must lie
  // within 1 to bundleCount.
  const Glnbundl& b = ws.lineBundles[static_cast<std::size_t>(a.lineIndex - 1)];
  return LineStyle{pick(a, asfLineType, a.line.type, b.type),
                   pick(a, asfLineWidth, a.line.width, b.width),
                   pick(a, asfLineColour, a.line.colour, b.colour)};
}

MarkerStyle markerStyle(const Attributes& a, const OpenWorkstation& ws) {
  const Gmkbundl& b = ws.markerBundles[static_cast<std::size_t>(a.markerIndex - 1)];
  return MarkerStyle{pick(a, asfMarkerType, a.marker.type, b.type),
                     pick(a, asfMarkerSize, a.marker.size, b.size),
                     pick(a, asfMarkerColour, a.marker.colour, b.colour)};
}

FillStyle fillStyle(const Attributes& a) {
  return FillStyle{pick(a, asfFillInterior, a.fillInterior, GHOLLOW),
                   pick(a, asfFillStyle, a.fillStyle, 1), pick(a, asfFillColour, a.fillColour, 1)};
}

template <typename Draw>
void forActive(Draw draw) {
  // The map is ordered by key, so workstations draw in ascending order of identifier.
  for (auto& [id, ws] : kernelState().workstations) {
    if (ws.active) draw(ws);
  }
}

}  // namespace

TextStyle currentTextStyle() {
  const Attributes& a = kernelState().attributes;
  const Transformation& t = selected();
  // A window 0 to 10 on a viewport 0 to 0.5 gives sx = 0.05, so a charHeight of 0.01 becomes a
  // width of 0.0005. The window needs a nonzero extent on both axes.
  const double sx = (t.viewport.xmax - t.viewport.xmin) / (t.window.xmax - t.window.xmin);
  const double sy = (t.viewport.ymax - t.viewport.ymin) / (t.window.ymax - t.window.ymin);
  // One world height yields two NDC sizes, as the axes may scale differently; the absolute value
  // keeps them positive when an axis is reversed.
  return TextStyle{a.charHeight * std::abs(sx),
                   a.charHeight * std::abs(sy),
                   pick(a, asfCharExpansion, a.charExpansion, 1.0),
                   pick(a, asfCharSpacing, a.charSpacing, 0.0),
                   a.align,
                   pick(a, asfTextColour, a.textColour, 1),
                   pick(a, asfTextFont, a.textFont, 1)};
}

void gpolyline(std::span<const Gpoint> points) {
  if (!drawable(points.size(), 2, "gpolyline")) return;
  const std::vector<Gpoint> ndc = toNdc(points);
  const Attributes& a = kernelState().attributes;
  forActive([&](OpenWorkstation& ws) {
    ws.driver->polyline(ndc, lineStyle(a, ws), selected().viewport);
  });
}

void gpolymarker(std::span<const Gpoint> points) {
  if (!drawable(points.size(), 1, "gpolymarker")) return;
  const std::vector<Gpoint> ndc = toNdc(points);
  const Attributes& a = kernelState().attributes;
  forActive([&](OpenWorkstation& ws) {
    ws.driver->polymarker(ndc, markerStyle(a, ws), selected().viewport);
  });
}

void gfillarea(std::span<const Gpoint> points) {
  if (!drawable(points.size(), 3, "gfillarea")) return;
  const std::vector<Gpoint> ndc = toNdc(points);
  const FillStyle style = fillStyle(kernelState().attributes);
  forActive([&](OpenWorkstation& ws) { ws.driver->fillArea(ndc, style, selected().viewport); });
}

void gtext(const Gpoint& at, std::string_view text) {
  // A text has one position, so the count test cannot fail here and an empty string still reaches
  // the drivers.
  if (!drawable(1, 1, "gtext")) return;
  const Transformation& t = selected();
  const Gpoint ndc = windowToViewport(t.window, t.viewport, at);
  const TextStyle style = currentTextStyle();
  const KernelState& k = kernelState();
  forActive([&](OpenWorkstation& ws) {
    ws.driver->text(ndc, text, style, t.viewport);
    // The callback gets the world position, not the NDC one, and runs once per active screen.
    // Calling an empty std::function would throw, hence the test.
    if (ws.screen && k.types.screenText) k.types.screenText(k.current, at, style.colour, text);
  });
}

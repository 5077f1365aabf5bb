/*
 * Maps points between window and viewport, tests and intersects rectangles, and keeps the priority
 * list that decides which viewport a point belongs to.
 */
#include "gks/gks_transform.h"

#include <algorithm>

namespace {

double mapAxis(double v, double from0, double from1, double to0, double to1) {
  // With 0 to 10 mapped onto 0.2 to 0.6, v = 5 gives 0.2 + 0.04 * 5 = 0.4. Values outside the
  // range are extrapolated, not clamped; from0 and from1 must differ.
  return to0 + (to1 - to0) / (from1 - from0) * (v - from0);
}

}  // namespace

Gpoint windowToViewport(const Glimit& window, const Glimit& viewport, Gpoint p) {
  return Gpoint{mapAxis(p.x, window.xmin, window.xmax, viewport.xmin, viewport.xmax),
                mapAxis(p.y, window.ymin, window.ymax, viewport.ymin, viewport.ymax)};
}

Gpoint viewportToWindow(const Glimit& window, const Glimit& viewport, Gpoint p) {
  return windowToViewport(viewport, window, p);
}

UniformMap keepProportions(const Glimit& window, const Glimit& viewport) {
  // The smaller ratio fits both axes: a 1 by 1 window on a 2 by 1 viewport gets scale 1, leaving
  // the right half unused.
  const double scale = std::min((viewport.xmax - viewport.xmin) / (window.xmax - window.xmin),
                                (viewport.ymax - viewport.ymin) / (window.ymax - window.ymin));
  return UniformMap{scale, viewport.xmin - scale * window.xmin,
                    viewport.ymin - scale * window.ymin};
}

Glimit intersection(const Glimit& a, const Glimit& b) {
  // Rectangles that do not overlap give a minimum at or above its maximum, which validRectangle
  // rejects.
  return Glimit{std::max(a.xmin, b.xmin), std::min(a.xmax, b.xmax), std::max(a.ymin, b.ymin),
                std::min(a.ymax, b.ymax)};
}

bool validRectangle(const Glimit& r) {
  return r.xmin < r.xmax && r.ymin < r.ymax;
}

bool contains(const Glimit& outer, const Glimit& inner) {
  // Lets rectangles that share an edge pass despite rounding.
  constexpr double slack = 1e-9;
  return inner.xmin >= outer.xmin - slack && inner.xmax <= outer.xmax + slack &&
         inner.ymin >= outer.ymin - slack && inner.ymax <= outer.ymax + slack;
}

bool contains(const Glimit& r, Gpoint p) {
  return p.x >= r.xmin && p.x <= r.xmax && p.y >= r.ymin && p.y <= r.ymax;
}

std::vector<int> initialPriorities(int count) {
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  return order;
}

void setPriority(std::vector<int>& order, int tnr, int ref, Gvpri priority) {
  // Without this return, erasing tnr would also remove ref, and the number would land at the end.
  if (tnr == ref) return;
  std::erase(order, tnr);
  auto at = std::find(order.begin(), order.end(), ref);
  // From 0, 1, 2, moving 2 below 0 gives 0, 2, 1; moving it above gives 2, 0, 1. If ref is absent,
  // tnr goes last.
  if (priority == GLOWER && at != order.end()) ++at;
  order.insert(at, tnr);
}

std::optional<int> transformationAt(const std::vector<int>& order,
                                    std::span<const Glimit> viewports, Gpoint p) {
  for (const int tnr : order) {
    // Edges count as inside, so a point on a shared border goes to the viewport listed first.
    if (contains(viewports[static_cast<std::size_t>(tnr)], p)) return tnr;
  }
  return std::nullopt;
}

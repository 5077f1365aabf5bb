/*
 * Plane geometry on polygons held as corner lists, the last corner joining back to the first. The
 * overlap test asks each polygon in turn for a side that separates it from the other, using cross
 * for sidedness and signedArea2 for the turning. Bounding boxes give a coarser comparison of
 * extents, and no function keeps state between calls.
 */
#include "geometry/sheet_polygons.h"

#include <algorithm>
#include <cmath>

namespace {

// Shoelace sum: positive for counter-clockwise corners, zero for an empty list. The unit square
// from (0,0) through (1,0) gives 2.
double signedArea2(const SheetPolygon& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const SheetPoint a = p[i], b = p[(i + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Whether a side of p has all of q on its outer side or on it.
bool sideSeparates(const SheetPolygon& p, const SheetPolygon& q, double tolerance) {
  // The inside lies left of the sides only when p is counter-clockwise; this factor makes inside
  // positive for both turnings.
  const double turn = signedArea2(p) >= 0 ? 1 : -1;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const SheetPoint a = p[i], b = p[(i + 1) % p.size()];
    const double length = distance(a, b);
    // A repeated corner gives a side without direction, and dividing by its length would yield
    // NaN.
    if (length == 0) continue;
    const bool outside = std::all_of(q.begin(), q.end(), [&](SheetPoint x) {
      // Dividing by the length turns the doubled triangle area into a distance from the side's
      // line, so tolerance is a length: side (0,0) to (2,0) and point (1,0.5) give 1 / 2 = 0.5.
      return turn * cross(a, b, x) / length <= tolerance;
    });
    if (outside) return true;
  }
  return false;
}

}  // namespace

double distance(SheetPoint p, SheetPoint q) {
  return std::hypot(p.x - q.x, p.y - q.y);
}

SheetPoint centreOf(const SheetPolygon& polygon) {
  SheetPoint sum;
  for (const SheetPoint p : polygon) {
    sum.x += p.x / static_cast<double>(polygon.size());
    sum.y += p.y / static_cast<double>(polygon.size());
  }
  return sum;
}

double cross(SheetPoint p, SheetPoint q, SheetPoint r) {
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

bool convexOverlap(const SheetPolygon& p, const SheetPolygon& q, double tolerance) {
  // Both calls are needed, since the separating side may belong to either polygon.
  return !sideSeparates(p, q, tolerance) && !sideSeparates(q, p, tolerance);
}

SheetBox boxOf(const SheetPolygon& points) {
  // Inverted limits, so that the first point replaces all four; an empty list leaves them
  // inverted.
  SheetBox box{1e300, -1e300, 1e300, -1e300};
  for (const SheetPoint p : points) {
    box.xmin = std::min(box.xmin, p.x);
    box.xmax = std::max(box.xmax, p.x);
    box.ymin = std::min(box.ymin, p.y);
    box.ymax = std::max(box.ymax, p.y);
  }
  return box;
}

bool boxesMeet(const SheetBox& a, const SheetBox& b, double tolerance) {
  // The extents must overlap by more than tolerance on both axes: 0..2 and 1.5..3 do not meet at
  // tolerance 0.5.
  return a.xmin < b.xmax - tolerance && b.xmin < a.xmax - tolerance &&
         a.ymin < b.ymax - tolerance && b.ymin < a.ymax - tolerance;
}

SheetPolygon convexHull(SheetPolygon points) {
  std::sort(points.begin(), points.end(),
            [](SheetPoint a, SheetPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  SheetPolygon hull(2 * points.size());
  std::size_t k = 0;
  for (const SheetPoint p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Keeps the upper chain from popping the lower chain's last point, from which it starts.
  const std::size_t lower = k + 1;
  for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], *it) <= 0) --k;
    hull[k++] = *it;
  }
  // The upper chain ends on the starting point again, so that duplicate is cut off.
  hull.resize(k - 1);
  return hull;
}

SheetPoint turned(SheetPoint p, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

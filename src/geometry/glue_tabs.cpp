#include "geometry/glue_tabs.h"

#include <cmath>
#include <numbers>

namespace {

// Touching along an edge or at a corner is no overlap.
constexpr double touching = 1e-9;

// A family of tab shapes: the angle of the slanted sides to the edge, and how far from
// the edge's ends the tab starts (a fraction of the edge). Each is tried as deep as fits.
struct TabShape {
  double angle;
  double inset;
};

// The wide tab first; steeper sides where faces come close; away from the corners, where
// the faces around a corner leave the least room.
constexpr std::array<TabShape, 9> shapes = {{{45, 0},
                                             {30, 0},
                                             {15, 0},
                                             {45, 0.15},
                                             {30, 0.15},
                                             {45, 0.3},
                                             {15, 0.3},
                                             {45, 0.45},
                                             {15, 0.45}}};

// Bisection steps of the depth that fits.
constexpr int depthSteps = 12;

// The tab of the shape on the edge, on the side away from its face.
SheetPolygon tabOn(const CutEdge& edge, SheetPoint faceCentre, const TabShape& shape,
                   double tabDepth) {
  // tabDepth: the depth asked for, cut to what the edge allows.
  const double length = distance(edge.a, edge.b);
  const SheetPoint along{(edge.b.x - edge.a.x) / length, (edge.b.y - edge.a.y) / length};
  SheetPoint out{-along.y, along.x};
  const double side = out.x * (faceCentre.x - edge.a.x) + out.y * (faceCentre.y - edge.a.y);
  if (side > 0) out = {-out.x, -out.y};
  const double slope = std::tan(shape.angle * std::numbers::pi / 180);
  const double start = shape.inset * length;
  const double room = length - 2 * start;
  // A tab no deeper than leaves its far side a fifth of its base.
  const double depth = std::min(tabDepth, 0.4 * room * slope);
  const double slant = depth / slope;
  auto at = [&](double t, double d) {
    return SheetPoint{edge.a.x + t * along.x + d * out.x, edge.a.y + t * along.y + d * out.y};
  };
  return {at(start, 0), at(length - start, 0), at(length - start - slant, depth),
          at(start + slant, depth)};
}

// The polygons placed so far, with their boxes, for the overlap tests.
struct Placed {
  std::vector<SheetPolygon> polygons;
  std::vector<SheetBox> boxes;
  void add(const SheetPolygon& polygon) {
    polygons.push_back(polygon);
    boxes.push_back(boxOf(polygon));
  }
  bool overlaps(const SheetPolygon& tab) const {
    const SheetBox box = boxOf(tab);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      if (boxesMeet(box, boxes[i], touching) && convexOverlap(tab, polygons[i], touching)) {
        return true;
      }
    }
    return false;
  }
};

}  // namespace

std::vector<GlueTab> placeGlueTabs(const std::vector<SheetPolygon>& faces,
                                   const std::vector<CutPair>& pairs, double tabDepth) {
  Placed placed;
  std::vector<SheetPoint> centres;
  for (const SheetPolygon& face : faces) {
    placed.add(face);
    centres.push_back(centreOf(face));
  }
  std::vector<GlueTab> tabs;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    auto tabAt = [&](const TabShape& shape, int side, double depth) {
      const CutEdge& edge = pairs[p][static_cast<std::size_t>(side)];
      return tabOn(edge, centres[static_cast<std::size_t>(edge.face)], shape, depth);
    };
    // The deepest tab of the shape on the side that overlaps nothing; 0 for none.
    auto deepestFit = [&](const TabShape& shape, int side) {
      if (!placed.overlaps(tabAt(shape, side, tabDepth))) return tabDepth;
      double fits = 0, fails = tabDepth;
      for (int step = 0; step < depthSteps; ++step) {
        const double depth = (fits + fails) / 2;
        (placed.overlaps(tabAt(shape, side, depth)) ? fails : fits) = depth;
      }
      return fits;
    };
    GlueTab tab{tabAt(shapes.back(), 0, tabDepth / (1 << depthSteps)), static_cast<int>(p), 0};
    double best = 0;
    for (const TabShape& shape : shapes) {
      for (const int side : {0, 1}) {
        if (best >= tabDepth) break;
        const double depth = deepestFit(shape, side);
        if (depth <= best) continue;
        best = depth;
        tab = GlueTab{tabAt(shape, side, depth), static_cast<int>(p), side};
      }
    }
    placed.add(tab.corners);
    tabs.push_back(std::move(tab));
  }
  return tabs;
}

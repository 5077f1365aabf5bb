// Points and convex polygons in the plane of a sheet of paper: the faces of a net and its
// glue tabs, tested for overlap.
#pragma once

#include <vector>

struct SheetPoint {
  double x = 0;
  double y = 0;
};

using SheetPolygon = std::vector<SheetPoint>;

double distance(SheetPoint p, SheetPoint q);

// The mean of the corners.
SheetPoint centreOf(const SheetPolygon& polygon);

// Twice the signed area of the triangle: positive when r lies left of p to q.
double cross(SheetPoint p, SheetPoint q, SheetPoint r);

// Whether two convex polygons share more than their boundaries: no side of either has the
// other wholly on its outer side (or on it, within tolerance). Either may turn either way.
bool convexOverlap(const SheetPolygon& p, const SheetPolygon& q, double tolerance);

struct SheetBox {
  double xmin, xmax, ymin, ymax;
};
SheetBox boxOf(const SheetPolygon& points);
bool boxesMeet(const SheetBox& a, const SheetBox& b, double tolerance);

// The convex hull, counter-clockwise, without collinear points.
SheetPolygon convexHull(SheetPolygon points);

// Turned about the origin by the angle (radians, counter-clockwise).
SheetPoint turned(SheetPoint p, double angle);

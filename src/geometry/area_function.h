// The area of the section as a function of a family of planes: a plane shifted along its
// normal, or turned about an axis, through the whole solid.
//
// The sections here are exact: nothing is snapped to the snap tolerance. Only points within
// a hair of each other (1e-9 of the solid's size) count as one, and a vertex within a hair
// of the plane lies on it; in the count of the section's corners, corners within 1e-6 of
// the solid's size count once (the six decimals of a .p file leave corners that should
// coincide that far apart). Between two breakpoints (parameters where the plane passes a
// corner of the solid) the section keeps its shape, and for a shift its area is a quadratic
// in the distance.
#pragma once

#include <optional>
#include <vector>

#include "model/solid.h"
#include "model/vec3.h"

// The axis of a turned family, from its first end towards its second.
struct TurnAxis {
  Vertex first;
  Vertex second;
};

// A family of planes by one parameter: the start plane shifted along its unit normal (the
// parameter is the signed distance from it), or turned about the axis (the parameter is the
// angle in degrees, counter-clockwise seen from the axis's second end towards its first,
// the plane held through the first end), as the families of cuts move their planes.
struct PlaneFamily {
  Face start;                    // the plane at parameter 0
  std::optional<TurnAxis> axis;  // turned about it; without one, shifted
};

// The largest angle of a turned family: a half turn brings back the start plane.
inline constexpr double halfTurnDegrees = 180;

// The plane of the family at the parameter: unit normal, d of either sign.
Face familyPlane(const PlaneFamily& family, double parameter);

// The exact section of a plane and a solid: its distinct corners in polygon order and its
// area. Where the plane only touches the solid, the corners it touches and area 0; where it
// misses the solid, no corners.
struct ExactSection {
  std::vector<Vec3> corners;
  double area = 0;
};
ExactSection exactSection(const Solid& solid, const Face& plane);

struct AreaSample {
  double parameter = 0;
  double area = 0;  // in model units
  int corners = 0;  // distinct corners of the section
};

struct AreaCurve {
  double first = 0, last = 0;       // the range where the family's planes meet the solid
  std::vector<double> breakpoints;  // ascending: each within the range
  std::vector<AreaSample> samples;  // ascending: evenly spread ones and every breakpoint
};

// The curve of sampleCount (>= 2) samples spread evenly over the range, besides the
// breakpoints. The range of a shift runs from the lowest corner to the highest; a turn runs
// from the first angle (0 or more) where its planes meet the solid to a half turn, or to
// where they stop meeting it. No samples when no plane meets the solid, or a turned
// family's axis has coinciding ends.
AreaCurve areaCurve(const Solid& solid, const PlaneFamily& family, int sampleCount);

// The integral of the section's area over the distance of a shifted family through the
// whole solid, exact: Simpson's rule on each piece between breakpoints.
double exactAreaIntegral(const Solid& solid, const Face& start);

// The integral of the area over the parameter by the trapezoid rule on the samples.
double trapezoidIntegral(const std::vector<AreaSample>& samples);

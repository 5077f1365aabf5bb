// The section's area over a family's parameter as a graph in the right view: axes with a
// few labelled ticks, the curve through the samples, a mark at each drawn member, one of
// them highlighted, and for a shift the sum of the slices beside the solid's volume.
#pragma once

#include <optional>
#include <vector>

#include "geometry/area_function.h"
#include "gks/gks.h"

struct Program;

struct AreaGraph {
  AreaCurve curve;
  std::vector<AreaSample> members;  // the drawn members, in the family's order
  bool turned = false;              // the parameter is an angle in degrees
  // For a shift through the solid: the integral of the area and the volume, as Form
  // shows them.
  std::optional<double> sliceSum, volume;
};

// The graph of the family on the solid: sampleCount samples and every breakpoint, for a
// shift the sum of the slices and the volume; no members yet.
AreaGraph makeAreaGraph(const Solid& solid, const PlaneFamily& family, int sampleCount);

// The graph's window position of a parameter and an area (model units).
Gpoint graphPoint(const AreaGraph& graph, double parameter, double area);

// Up to about five round values from low to high, ascending.
std::vector<double> tickValues(double low, double high);

// The member whose mark lies nearest the position's x; none without members.
std::optional<int> memberNearest(const AreaGraph& graph, Gpoint position);

// The whole graph in transformation 19, into the PostScript file too while it is written.
void drawAreaGraph(Program& program, const AreaGraph& graph);

// The member's mark, in the accent colour when highlighted.
void drawMemberMark(const Program& program, const AreaGraph& graph, int member, bool highlighted);

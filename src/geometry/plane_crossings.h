// Where a cutting plane meets the edges of a solid, decided once and used alike by the
// section and the split, so that the section drawn and the parts cut from it agree.
//
// Each vertex lies above the plane (a*x + b*y + c*z > d) or not; an edge whose ends lie on
// different sides is crossed. Whether a vertex lies on the plane is decided once: when it is
// closer to it than 0.2 * tolerance (the distance at which pointsEqual takes two points for
// one). The plane meets every crossed edge at such an end, and every other crossed edge at
// the point between its ends where it crosses, which is then never that close to either
// end. A crossed edge with both ends that close lies in the plane: it meets it at the end
// that the plane meets on other edges when only one is, else at the end nearer the crossing,
// so that no corner stands for that edge alone beside one that stands for others.
#pragma once

#include <vector>

#include "model/solid.h"

inline constexpr int notCrossed = -2;   // the edge's ends lie on one side
inline constexpr int betweenEnds = -1;  // the plane meets the edge between its ends

struct PlaneCrossings {
  std::vector<bool> above;    // per vertex
  std::vector<double> rise;   // per vertex: a*x + b*y + c*z - d
  std::vector<bool> onPlane;  // per vertex: a crossed edge meets the plane at it (a corner)
  std::vector<int> meetsAt;   // per edge: the vertex where the plane meets it, or one of the above
};

PlaneCrossings crossPlane(const Face& plane, const Solid& solid, double tolerance);

// The point where the plane meets the crossed edge: a copy of the vertex, or the crossing.
Vertex meetingPoint(const PlaneCrossings& crossings, const Solid& solid, EdgeRef e);

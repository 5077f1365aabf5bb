// A cut from three picked points.
#pragma once

#include <vector>

#include "model/solid.h"

// What became of a cut from three picked points.
enum class CutResult {
  built,      // the section is built
  onOneLine,  // the points lie on one line
  tooClose,   // they lie too close together
  noSection,  // the plane does not cut the solid (the section keeps the plane only)
};

// Sets the section's cutting plane through the first three picked points (the order
// chosen) and computes the section on the solid. When it is built or there is no section
// the picked points have been released; otherwise they are left to the caller.
// Precondition: at least three picked points.
CutResult cutFromPickedPoints(std::vector<Vertex>& pickedPoints, Solid& section, const Solid& solid,
                              double tolerance);

// Splitting a solid along its cut into the part behind the cutting plane and the part in
// front of it, each closed by a new face that is the section polygon.
//
// The parts are built from the section's own corners, so that the new face is the polygon
// the user was shown. Each vertex of the solid goes to the part on its side. A corner that
// is a vertex (the section took a copy of it, or it lies within 0.2 * tolerance of it) is
// that vertex in the part that keeps the vertex, shared by the faces that meet there, and
// a new vertex in the other part; every other corner is a new vertex in both, on the edge
// it was found on. Rings of the parts are cyclic, counter-clockwise seen from outside.
#pragma once

#include "model/solid.h"

namespace split {
inline constexpr int done = 0;    // both parts are built and sound
inline constexpr int inFace = 1;  // the plane lies in a face: it divides nothing
inline constexpr int failed = 2;  // a part could not be built or failed its check
}  // namespace split

struct SplitParts {
  int result = split::failed;
  Solid behind;  // keeps a*x + b*y + c*z <= d of the cutting plane when c > 0, else >= d
  Solid front;   // the other side
};

// Splits the solid by the cutting plane of the section computed on it with tolerance
// (the snap tolerance), with which corners are matched to vertices; each part is then
// checked (checkPart) with half of it, so that the parts keep finer detail than picking
// does. The parts are not centred: their planes may have d < 0.
SplitParts splitSolid(const Solid& solid, const Solid& section, double tolerance);

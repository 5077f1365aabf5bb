// Splitting a solid along its cut into the part behind the cutting plane and the part in
// front of it, each closed by a new face that is the section polygon.
//
// The parts are built from the section's own corners, where the plane meets the edges as
// the section decided (plane_crossings.h), so that the new face is the polygon the user was
// shown. Each vertex of the solid goes to the part on its side. A corner that is a vertex is
// that vertex in the part that keeps the vertex, shared by the faces that meet there, and a
// new vertex in the other part; every other corner is a new vertex in both, on its edge.
// Each face of the solid is divided between the parts along the same corners, and the new
// face closes the hole the faces leave, so that the parts' volumes add up to the whole.
// Rings of the parts are cyclic, counter-clockwise seen from outside.
#pragma once

#include "model/solid.h"

enum class SplitResult {
  done,    // both parts are built and sound
  inFace,  // the plane lies in a face: it divides nothing
  failed,  // a part could not be built or failed its check
};

struct SplitParts {
  SplitResult result = SplitResult::failed;
  Solid behind;  // keeps a*x + b*y + c*z <= d of the cutting plane when c > 0, else >= d
  Solid front;   // the other side
};

// Splits the solid by the cutting plane of the section computed on it with tolerance (the
// snap tolerance); the plane lies in a face when it is that face's plane within half of it.
// Each part is then checked (checkPart). The parts are not centred: their planes may have
// d < 0.
SplitParts splitSolid(const Solid& solid, const Solid& section, double tolerance);

// The plane of a face traced from the edge graph.
#pragma once

#include "model/solid.h"

// Sets face's unit normal and d >= 0 from its ring: A and B are the ends of the first ring
// edge, C the end of the second that is neither. When C lies within snapTolerance of the
// line AB, the first corner of the ring that does not is taken instead; when every corner
// does (a narrow face), Newell's normal of the corner polygon. Returns false when the face's
// area is under 1e-9 of the square of its longest edge (its corners lie on one line up to
// rounding), when a corner lies off the plane by snapTolerance or more, or when the plane
// passes through the origin (the centroid lies inside a solid, so only the corners of a flat
// figure give such a plane).
bool tracedFacePlane(const Solid& solid, Face& face, double snapTolerance);

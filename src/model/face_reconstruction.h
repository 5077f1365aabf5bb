// The faces of a solid given by corners and edges only: at every corner the edges are
// ordered by angle around it, each edge end is linked to the next edge in that order, and
// walking these links traces every face.
#pragma once

#include "model/solid.h"

// Replaces the faces by those traced from the vertices and edges, each ring counter-clockwise
// seen from outside; the corners are seen from the origin, so the solid must be centred.
// Leaves tangent coordinates in the corners' sx and sy. Returns the number of faces, or 0
// on failure.
int reconstructFaces(Solid& workSolid, double snapTolerance);

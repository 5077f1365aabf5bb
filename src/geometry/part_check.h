// The check of a part made by a split: is it a closed convex polyhedron's boundary?
#pragma once

#include "model/solid.h"

// Merges vertices closer than 0.2 * tolerance (later ones into the first), drops the edges
// this makes degenerate or doubles and the faces left with fewer than three edges, then
// checks that the part is closed: every face one cycle of at least three corners, every
// edge on exactly two faces, at least four faces, and V - E + F = 2.
bool checkPart(Solid& part, double tolerance);

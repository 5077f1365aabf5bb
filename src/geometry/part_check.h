// The check of a part made by a split: is it a closed convex polyhedron's boundary?
#pragma once

#include "model/solid.h"

// Whether the part is closed: every face one cycle of at least three corners, every edge on
// exactly two faces, at least four faces, and V - E + F = 2. Nothing is merged: the split
// shares each vertex among the faces that meet there, and corners close together are
// distinct points of the section.
bool checkPart(const Solid& part);

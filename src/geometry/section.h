// The section polygon of the cutting plane on a solid.
//
// The section is a Solid of its own: vertices = the corners in polygon order, edges =
// the sides (corner i to corner i + 1, the last back to the first, kind 7), faces = the
// one cutting plane, whose ring holds per corner the edge of the cut solid it lies on.
// The tolerance is the system's snap tolerance; each test applies its fixed multiple.
#pragma once

#include "model/solid.h"

// The first face of the solid whose a, b, c and d all lie within 0.1 * tolerance of the
// plane's, or null.
const Face* planeOfFace(const Face& plane, const Solid& solid, double tolerance);

// Recomputes the corners, ring and sides of the section from its cutting plane (its
// first face) and the solid. 0 = a section exists; 1 = fewer than three corners: no
// section, the section keeps its plane only (no corners, sides or ring).
int computeSection(Solid& section, const Solid& solid, double tolerance);

// Appends the sides of the section from its corner order, each of kind 7.
void buildSectionSides(Solid& section);

// Whether the section slot holds a cut: a cutting plane with a polygon of at least three
// corners. A plane without its polygon (one that misses the solid) is no cut.
bool cutExists(const Solid& section);

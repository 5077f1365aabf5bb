// The section polygon of the cutting plane on a solid.
//
// The section is a Solid of its own: vertices = the corners in polygon order, edges =
// the sides (corner i to corner i + 1, the last back to the first, kind sectionSide), faces = the
// one cutting plane, whose ring holds per corner the edge of the cut solid it lies on.
// The tolerance is the system's snap tolerance; each test applies its fixed multiple.
#pragma once

#include <vector>

#include "model/solid.h"

// The first face of the solid whose a, b, c and d all lie within 0.1 * tolerance of the
// plane's, or null.
const Face* planeOfFace(const Face& plane, const Solid& solid, double tolerance);

// Recomputes the corners, ring and sides of the section from its cutting plane (its
// first face) and the solid. True when a section exists; false with fewer than three
// corners: no section, the section keeps its plane only (no corners, sides or ring).
bool computeSection(Solid& section, const Solid& solid, double tolerance);

// Appends the sides of the section from its corner order, each of kind sectionSide.
void buildSectionSides(Solid& section);

// Whether the section slot holds a cut: a cutting plane with a polygon of at least three
// corners. A plane without its polygon (one that misses the solid) is no cut.
bool cutExists(const Solid& section);

// The corner of the solid that a corner of the section is: an end of the edge that found it
// (its ring entry) equal to it (pointsEqual); -1 for a corner inside that edge.
int solidCornerOf(const Solid& section, int corner, const Solid& solid, double tolerance);

// The faces of the solid that a side of the section lies in, -1 for none.
struct SideFaces {
  int first = -1;
  int second = -1;
};

// Per side of the section (in the order of its edges): the faces that hold both its ends,
// where a corner inside an edge of the solid lies in the edge's two faces and a corner of
// the solid in every face there. That is the one face whose crossing made the side, or the
// two faces of the solid's edge that the side runs along.
std::vector<SideFaces> facesOfSides(const Solid& section, const Solid& solid, double tolerance);

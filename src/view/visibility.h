// Which faces are turned towards the eye, and the drawing kind of every edge of a solid
// and every side of its section. Each classification projects the vertices first.
#pragma once

#include "model/solid.h"
#include "program/program.h"

// Parallel: c >= 0 (edge-on counts as in front). Central and stereo, judged from the
// central eye: the eye lies on the outer side of the face's plane (edge-on is behind).
bool isFrontFace(const Face& face, const Solid& solid, const ViewState& view);

// The kind of a hidden edge of a solid: not drawn with Massiv on, else dashed.
EdgeKind hiddenEdgeKind(const ViewState& view);

// Every edge hidden (kind hiddenEdgeKind) unless one of its faces is in front (seen).
void classifySolidEdges(Solid& solid, const ViewState& view);

// Every side of the section hidden (sectionSide, or notDrawn with hidden edges not drawn)
// unless it lies in a face of the solid that is in front (seen); a face within half a unit
// of the sixth
// decimal of edge-on counts as edge-on. The tolerance is the snap tolerance.
void classifySectionSides(Solid& section, const Solid& solid, const ViewState& view,
                          double tolerance);

// The first face of the solid whose plane holds both points (within 0.2 * tolerance),
// or null.
const Face* faceThrough(const Vertex& p, const Vertex& q, const Solid& solid, double tolerance);

// Every side of the section seen.
void showAllSectionSides(Solid& section);

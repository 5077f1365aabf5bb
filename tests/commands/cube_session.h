// The real program run headless on the cube of edge 2 about the origin, stored as cube.p
// (with a cut when one is given); start(mouse, script) runs the script from the Schnitt
// menu on.
#pragma once

#include <optional>
#include <string>

#include "model/solid.h"
#include "program_session.h"

struct CubeSession : ProgramSession {
  explicit CubeSession(const std::optional<Face>& cut);
};

// The plane (a, b, c) . p = d with (a, b, c) made a unit normal.
Face planeThrough(double a, double b, double c, double d);

// Körper > Speichern under the name on the current drive, from the Schnitt menu and back
// to it; withCut answers " Mit Schnitt?" (asked only when a cut exists) with yes.
std::string saveAs(bool mouse, const std::string& name, bool withCut);

// The centroid of the solid's vertices.
Vertex centroidOf(const Solid& solid);

// Solids given by corners and edges, as a .fig file gives them, from exact geometry; and
// the turn that shows a solid as a solid.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/solid.h"

// Corners in order and edges (0-based corner indices), no faces yet.
Solid cubeFigure();                               // (+-1, +-1, +-1), cube.fig's order
Solid tetrahedronFigure();                        // (1, 1, 1), (1, -1, -1), ...
Solid octahedronFigure();                         // (+-1, 0, 0), (0, +-1, 0), (0, 0, +-1)
Solid prismFigure(int sides, double height);      // bottom ring at y = 0, then the top
Solid coneFigure(int sides, double height);       // base ring at y = 0, then the apex
Solid antiprismFigure(int sides, double height);  // bottom ring, then the top ring turned
Solid geodesicSphereFigure(int frequency);        // icosahedron divided, on the unit sphere

// The view in which the samples are stored: turned by -30 degrees about the y axis, then by
// 20 degrees about the x axis, so that a cube shows its front, right and top faces, no edge
// is seen end-on and no corner lies behind another. (The icosahedron, which has an edge
// nearly end-on in this view, is stored turned by -41 and 31 degrees.)
Vertex viewTurn(const Vertex& p);
Solid turnedFigure(Solid figure);

// The .fig text: corner labels A to Z (repeating), coordinates with nine decimals, so that
// the corners of a face of many sides lie in its plane far closer than the tolerance.
std::string figText(const Solid& figure);

// The sides of the sample cylinder and cone.
inline constexpr int roundSides = 64;

// The sample solids beyond the hand-made ones: name (without ".fig") and figure, turned.
std::vector<std::pair<std::string, Solid>> generatedSamples();

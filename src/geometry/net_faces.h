// The pieces of a solid's net: one face as a polygon of its own with the trace of the
// cut on it, the angle that turns it onto its fold edge, and the net that collects the
// placed polygons. Picture positions are sx, sy of the vertices; a picture y divided by
// the picture shape is a length in the same units as x.
#pragma once

#include <vector>

#include "geometry/plane.h"
#include "model/solid.h"

// What a vertex of a face polygon or of the net stands for.
struct NetCorner {
  int label = -1;   // the number of its letter (1 is "A"), or -1 for none
  int source = -1;  // the solid's corner it copies; for a corner of the cut alone, the
                    // number of the solid's corners plus the cut corner's index
};
using NetCorners = std::vector<NetCorner>;

// What a face polygon is made from.
struct NetSource {
  const Solid& solid;                     // the solid being unfolded
  const std::vector<Vertex>& cutCorners;  // the cut's corners in polygon order; empty: no cut
  bool names;        // letters on: a corner is numbered by its place in the solid
  double tolerance;  // the snap tolerance
};

// Makes section the polygon of the face: its plane as the only face (empty ring), per
// ring edge an edge of kind 2 between copies of its ends, then per side of the cut that
// lies in the face's plane an edge of kind 7. Corners that are equal (pointsEqual) are
// one vertex, keeping the larger label. With names, solid corners are numbered 1, 2, ...
// and the cut's corners after them; without, only the cut's corners, from 1.
void makeFacePolygon(Solid& section, NetCorners& corners, const Face& face,
                     const NetSource& source);

// The angle (-pi to pi) from the picture direction of p (v1 to v2) to that of q: positive
// when q lies counter-clockwise of p; 0 when either has no length.
double signedEdgeAngle(const Solid& pSolid, const Edge& p, const Solid& qSolid, const Edge& q,
                       double pictureShape);

void shiftPicture(Solid& solid, double dx, double dy);
void scalePicture(Solid& solid, double factor);

// Appends the placed polygon to the net: a copy of its plane as a new face whose ring
// lists the net edges of the polygon's edges in order. The polygon hangs on the net face
// parent (-1 for the first face): a vertex that copies the same corner as a vertex of the
// parent is that vertex (the larger label kept), and an edge between two vertices of the
// parent joined there by an edge of the same kind is that edge, so the fold and the
// corners on it are one record each. Copies of a corner that the net cuts apart stay
// apart however close they lie, so that every face keeps its shape.
void addToNet(Solid& net, NetCorners& netCorners, const Solid& section, const NetCorners& corners,
              int parent);

// Whether zooming the net by factor keeps it in bounds: enlarged, no corner may leave
// -largest..largest in sx or sy; shrunk, its width or height must stay at least smallest.
bool netZoomAllowed(const Solid& net, double factor, double largest, double smallest);

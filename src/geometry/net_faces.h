// The pieces of a solid's net: one face as a polygon of its own with the trace of the
// cut on it, the angle that turns it onto its fold edge, and the net that collects the
// placed polygons. Picture positions are sx, sy of the vertices; a picture y divided by
// the picture shape is a length in the same units as x.
#pragma once

#include <map>
#include <tuple>
#include <unordered_map>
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

// The cut as the net shows it: the section's sides on the faces they lie in.
struct NetTrace {
  std::vector<Vertex> corners;                // the cut's corners in polygon order
  std::vector<int> onCorner;                  // per corner: the solid's corner it is, or -1
  std::vector<Edge> sides;                    // the cut's sides, between its corners
  std::vector<std::vector<int>> sidesOfFace;  // per face of the solid: its sides, in order
};

// The trace of the cut (a section of the solid; one without corners is no cut) on the
// solid's faces: a side lies on the face whose crossing made it, or on both faces of the
// edge it runs along (facesOfSides).
NetTrace traceOnFaces(const Solid& cut, const Solid& solid, double tolerance);

// What a face polygon is made from.
struct NetSource {
  const Solid& solid;     // the solid being unfolded
  const NetTrace& trace;  // the cut's trace
  bool names;             // letters on: a corner is numbered by its place in the solid
};

// Makes section the polygon of the solid's face at index face: its plane as the only face
// (empty ring), per ring edge an edge of kind seen between copies of its ends, then per side
// of the cut on the face an edge of kind sectionSide. Copies of one corner are one vertex, and so
// is a corner of the cut on a corner of the solid, keeping the larger label. With names, solid
// corners are numbered 1, 2, ... and the cut's corners after them; without, only the cut's
// corners, from 1.
void makeFacePolygon(Solid& section, NetCorners& corners, int face, const NetSource& source);

// The angle (-pi to pi) from the picture direction of p (v1 to v2) to that of q: positive
// when q lies counter-clockwise of p; 0 when either has no length.
double signedEdgeAngle(const Solid& pSolid, const Edge& p, const Solid& qSolid, const Edge& q,
                       double pictureShape);

void shiftPicture(Solid& solid, double dx, double dy);
void scalePicture(Solid& solid, double factor);

// The corners and edges of a face of the net by what they copy, for the faces that hang
// on it.
struct NetFaceIndex {
  std::unordered_map<int, int> vertexOf;  // the source of a corner: its net vertex
  std::map<std::tuple<int, int, EdgeKind>, EdgeRef> edgeOf;  // lower and higher vertex, kind
};

// The index of the net face at position face; empty for -1 (no face).
NetFaceIndex indexNetFace(const Solid& net, const NetCorners& netCorners, int face);

// Appends the placed polygon to the net: a copy of its plane as a new face whose ring
// lists the net edges of the polygon's edges in order. The polygon hangs on the net face
// indexed by parent (empty for the first face): a vertex that copies the same corner as a
// vertex of the parent is that vertex (the larger label kept), and an edge between two
// vertices of the parent joined there by an edge of the same kind is that edge, so the
// fold and the corners on it are one record each. Copies of a corner that the net cuts
// apart stay apart however close they lie, so that every face keeps its shape.
void addToNet(Solid& net, NetCorners& netCorners, const Solid& section, const NetCorners& corners,
              const NetFaceIndex& parent);

// A window of picture positions.
struct PictureWindow {
  double xmin, xmax, ymin, ymax;
};

// A change of picture positions: sx * scale + dx, sy * scale + dy.
struct PictureFit {
  double scale = 1;
  double dx = 0;
  double dy = 0;
};

// The fit that enlarges or shrinks the solid's picture by one factor and centres its
// bounding box in the window, leaving margin (a fraction of the window's width and of its
// height) free on every side, and on two opposite sides no more.
PictureFit centredFit(const Solid& solid, const PictureWindow& window, double margin);
void applyFit(Solid& solid, const PictureFit& fit);

// Turns the picture positions about the origin, clockwise for s > 0 (s and c the sine and
// cosine of the angle), as the picture shows them (y divided by the picture shape).
void turnPicture(Solid& solid, double s, double c, double pictureShape);

// Whether zooming the net by factor keeps it in bounds: enlarged, no corner may leave
// -largest..largest in sx or sy; shrunk, its width or height must stay at least smallest.
bool netZoomAllowed(const Solid& net, double factor, double largest, double smallest);

// The solid model: a polyhedron (or a section) as three lists of records.
//
// List order is data: files refer to records by their 1-based position, and every copy
// keeps the order. Records refer to each other by 0-based index into the lists of the
// same Solid (a CutPlane's ring refers into the edges of the solid it cuts).
#pragma once

#include <cstdint>
#include <vector>

struct Vertex {
  double x = 0, y = 0, z = 0;  // model coordinates
  double sx = 0, sy = 0;       // picture position (first stereo image)
  double sx2 = 0;              // picture x of the second stereo image
};

// How an edge is drawn, as the classification of its solid leaves it. Each kind is drawn
// with the polyline bundle of its number.
enum class EdgeKind : std::int16_t {
  unclassified = 0,  // read, copied or made by a split, not yet classified
  seen = 2,          // solid line
  hidden = 3,        // dashed
  notDrawn = 6,      // hidden with Massiv on
  sectionSide = 7,   // a section side not seen, or the cut's trace in a net: dotted
};

struct Edge {
  int v1 = 0, v2 = 0;  // indices into the vertex list
  EdgeKind kind = EdgeKind::unclassified;
  std::int16_t marked = 0;  // 1 for edges read from a file, 0 for edges made by a split
};

// A ring entry: the index of an edge in the edge list.
using EdgeRef = int;

struct Face {
  double a = 0, b = 0, c = 0;  // outward unit normal
  double d = 0;                // a*x + b*y + c*z = d
  std::vector<EdgeRef> ring;
};

// The face's plane alone, with an empty ring.
inline Face planeOnly(const Face& face) {
  return Face{face.a, face.b, face.c, face.d, {}};
}

// The single face of the section slot: the cutting plane. Its ring holds, per section
// corner, the edge of the cut solid that corner lies on.
using CutPlane = Face;

struct Solid {
  std::vector<Vertex> vertices;
  std::vector<Edge> edges;
  std::vector<Face> faces;
};

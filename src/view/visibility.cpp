#include "view/visibility.h"

#include "view/projection.h"

namespace {

// Half a unit of the sixth decimal, the last a .p file keeps: saving rounds a normal's c
// within it of 0 to 0 and one beyond it to a value beyond it, so that a facing decided
// with it is the same after Laden.
constexpr double edgeOnTolerance = 0.5e-6;

// Whether the face is turned towards the eye; a face within edgeOn of edge-on counts as
// edge-on, in front in parallel projection and behind in central projection.
bool frontWithin(const Face& face, const Solid& solid, const ViewState& view, double edgeOn) {
  if (!view.centralView && !view.stereoView) return face.c >= -edgeOn;
  // A point of the face: the first end of its first ring edge, or for a face without
  // a ring (a read .p file may hold one) the foot of the normal from the origin.
  Vertex v;
  v.x = face.a * face.d;
  v.y = face.b * face.d;
  v.z = face.c * face.d;
  if (!face.ring.empty()) v = solid.vertices[solid.edges[face.ring.front()].v1];
  return face.a * v.x + face.b * v.y + face.c * (v.z - view.eyeDistance) < -edgeOn;
}

}  // namespace

bool isFrontFace(const Face& face, const Solid& solid, const ViewState& view) {
  return frontWithin(face, solid, view, 0);
}

EdgeKind hiddenEdgeKind(const ViewState& view) {
  return view.massive ? EdgeKind::notDrawn : EdgeKind::hidden;
}

void classifySolidEdges(Solid& solid, const ViewState& view) {
  for (Edge& edge : solid.edges) edge.kind = hiddenEdgeKind(view);
  projectVertices(solid.vertices, view);
  for (const Face& face : solid.faces) {
    if (!isFrontFace(face, solid, view)) continue;
    for (EdgeRef e : face.ring) solid.edges[e].kind = EdgeKind::seen;
  }
}

void classifySectionSides(Solid& section, const Solid& solid, const ViewState& view,
                          double tolerance) {
  const EdgeKind hidden = view.massive ? EdgeKind::notDrawn : EdgeKind::sectionSide;
  for (Edge& side : section.edges) side.kind = hidden;
  projectVertices(section.vertices, view);
  for (Edge& side : section.edges) {
    const Face* face =
        faceThrough(section.vertices[side.v1], section.vertices[side.v2], solid, tolerance);
    // Decided with a tolerance, so that a side in a face seen edge-on, which lies on the
    // outline, keeps its kind when the work is saved and loaded again.
    if (face != nullptr && frontWithin(*face, solid, view, edgeOnTolerance)) {
      side.kind = EdgeKind::seen;
    }
  }
}

const Face* faceThrough(const Vertex& p, const Vertex& q, const Solid& solid, double tolerance) {
  // A snap tolerance of 0.05 leaves 0.01 on either side of the plane.
  const double t = 0.2 * tolerance;
  for (const Face& face : solid.faces) {
    double r = face.a * p.x + face.b * p.y + face.c * p.z - face.d;
    if (-t < r && r < t) {
      // With p near the plane, the side must also run along it; d cancels out in the difference.
      r = face.a * (p.x - q.x) + face.b * (p.y - q.y) + face.c * (p.z - q.z);
      if (-t < r && r < t) return &face;
    }
  }
  return nullptr;
}

void showAllSectionSides(Solid& section) {
  for (Edge& side : section.edges) side.kind = EdgeKind::seen;
}

#include "commands/schnitt/family_base.h"

#include <optional>
#include <utility>
#include <vector>

#include "commands/common/point_picking.h"
#include "dialogs/prompt.h"
#include "geometry/picking.h"
#include "geometry/plane.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "model/vec3.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_drawing.h"

namespace {

// Whether the picture position lies on the line from a to b: by the point-on-edge test,
// or at one of its ends, which that strict test leaves out.
bool onLine(Vec2 p, const Vertex& a, const Vertex& b, double tolerance) {
  for (const Vertex* end : {&a, &b}) {
    if (distance(p, pictureOf(*end)) < tolerance) return true;
  }
  Vec2 position = p;
  return edgeHit(pictureOf(a), pictureOf(b), false, "", position, tolerance) != Hit::outside;
}

// Two points of the cut. When one side of the section holds both, its corners are the
// axis, lying exactly in the cutting plane; otherwise the points themselves are.
bool axisOfCut(Program& program, std::optional<FamilyAxis>& axis) {
  std::vector<Vertex> picked;
  if (!pickPoints(program, picked, 2)) return false;
  const Solid& section = program.slots.section;
  const double tolerance = program.pick.snapTolerance;
  axis = FamilyAxis{picked[0], picked[1]};
  for (const Edge& side : section.edges) {
    const Vertex& a = section.vertices[static_cast<std::size_t>(side.v1)];
    const Vertex& b = section.vertices[static_cast<std::size_t>(side.v2)];
    if (onLine(pictureOf(picked[0]), a, b, tolerance) &&
        onLine(pictureOf(picked[1]), a, b, tolerance)) {
      axis = FamilyAxis{a, b};
      break;
    }
  }
  return true;
}

const Face* faceHolding(const Vertex& point, const Solid& solid, double tolerance) {
  for (const Face& face : solid.faces) {
    if (pointInPlane(point, face, tolerance)) return &face;
  }
  return nullptr;
}

Vec3 faceCentre(const Face& face, const Solid& solid) {
  Vec3 sum;
  for (const EdgeRef e : face.ring) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
    sum = sum + positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v1)]) +
          positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v2)]);
  }
  const double n = 2.0 * static_cast<double>(face.ring.size());
  return {sum.x / n, sum.y / n, sum.z / n};
}

// Orders the ends of an edge of the face so that turning the face's plane about the axis
// by a positive angle tilts it into the solid first: the face's centre then lies on the
// outer side of the turned plane, (axis x normal) . (centre - first end) > 0.
void turnIntoSolid(FamilyAxis& axis, const Face& face, const Solid& solid) {
  const Vec3 first = positionOfVertex(axis.first);
  const Vec3 across = cross(positionOfVertex(axis.second) - first, Vec3{face.a, face.b, face.c});
  if (dot(across, faceCentre(face, solid) - first) < 0) std::swap(axis.first, axis.second);
}

// The last edge of the face's ring under the picked point, as the family's axis.
std::optional<FamilyAxis> edgeUnder(const Vertex& point, const Face& face, const Solid& solid,
                                    double tolerance) {
  std::optional<FamilyAxis> axis;
  for (const EdgeRef e : face.ring) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
    const Vertex& a = solid.vertices[static_cast<std::size_t>(edge.v1)];
    const Vertex& b = solid.vertices[static_cast<std::size_t>(edge.v2)];
    Vec2 position = pictureOf(point);
    if (edgeHit(pictureOf(a), pictureOf(b), false, "", position, tolerance) != Hit::outside) {
      axis = FamilyAxis{a, b};
    }
  }
  return axis;
}

// The face as the starting plane of the family, shown highlighted.
void startFromFace(Program& program, const Face& face) {
  Solid& section = program.slots.section;
  releaseSolid(section);
  section.faces.push_back(planeOnly(face));
  drawFaceHighlighted(program.slots.workSolid, face, program.layout.inkColour);
}

// An edge of the solid. A point inside a face, on none of its edges (a corner lies on
// none), names no axis: the user is asked again.
bool axisOfEdge(Program& program, std::optional<FamilyAxis>& axis) {
  const Solid& solid = program.slots.workSolid;
  const double tolerance = program.pick.snapTolerance;
  for (;;) {
    std::vector<Vertex> picked;
    if (!pickPoints(program, picked, 1)) return false;
    const Face* face = faceHolding(picked.front(), solid, tolerance);
    if (face == nullptr) return false;
    axis = edgeUnder(picked.front(), *face, solid, tolerance);
    if (axis) {
      turnIntoSolid(*axis, *face, solid);
      startFromFace(program, *face);
      return true;
    }
    // Without a cut the picture holds the solid only: this takes the point's mark away.
    clearPicture(program);
    drawSolid(program, program.slots.workSolid, pictureView);
  }
}

}  // namespace

bool chooseFamilyBase(Program& program, FamilyKind kind, std::optional<FamilyAxis>& familyAxis) {
  familyAxis.reset();
  const bool cut = cutExists(program.slots.section);
  if (kind == FamilyKind::turned)
    return cut ? axisOfCut(program, familyAxis) : axisOfEdge(program, familyAxis);
  // A shifted family of the cut starts from the cut itself.
  if (cut) return true;
  const std::optional<int> face1 = chooseFace(program);
  if (!face1) return false;
  startFromFace(program, recordAt(program.slots.workSolid.faces, *face1));
  return true;
}

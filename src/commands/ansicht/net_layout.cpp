#include "commands/ansicht/net_layout.h"

#include <cmath>

#include "commands/common/face_on.h"
#include "geometry/rotation.h"
#include "view/projection.h"
#include "view/visibility.h"

namespace {

// Half a turn about x when the polygon faces the eye; then the turns about y and x that
// make its plane exactly parallel to the screen, those of the face-on turn of a cut. A face
// seen edge-on at the start (c = 0 counts as in front) can end facing the eye, and would be
// mirrored over its parent: half a turn about the vertical axis puts it with the others.
void turnFaceOn(Solid& polygon, const ViewState& view) {
  if (isFrontFace(polygon.faces.front(), polygon, view)) {
    rotateSolid(polygon, rotationAboutX(0, -1));
  }
  const double phi = angleAboutY(polygon.faces.front());
  rotateSolid(polygon, rotationAboutY(std::sin(phi), std::cos(phi)));
  const double psi = angleAboutX(polygon.faces.front());
  rotateSolid(polygon, rotationAboutX(-std::sin(psi), std::cos(psi)));
  if (polygon.faces.front().c > 0) rotateSolid(polygon, rotationAboutY(0, -1));
}

// Turns and shifts the projected polygon of a face with a parent until its fold lies on the
// parent's, with the same direction.
void hangOnParent(Solid& polygon, const FaceTreeEntry& entry, const Solid& net,
                  double pictureShape) {
  const Face& parent = net.faces[static_cast<std::size_t>(entry.parent)];
  const Edge& p =
      net.edges[static_cast<std::size_t>(parent.ring[static_cast<std::size_t>(entry.parentEdge)])];
  Edge& c = polygon.edges[static_cast<std::size_t>(entry.childEdge)];
  c.kind = EdgeKind::hidden;
  const double angle = signedEdgeAngle(net, p, polygon, c, pictureShape);
  turnPicture(polygon, std::sin(angle), std::cos(angle), pictureShape);
  const Vertex& to = net.vertices[static_cast<std::size_t>(p.v1)];
  const Vertex& from = polygon.vertices[static_cast<std::size_t>(c.v1)];
  shiftPicture(polygon, to.sx - from.sx, to.sy - from.sy);
}

}  // namespace

NetLayout layOutNet(const std::vector<FaceTreeEntry>& tree, const NetSource& source,
                    const ViewState& view) {
  NetLayout layout;
  NetCorners faceCorners;
  // The children of one parent follow each other in the tree: its index is made once.
  NetFaceIndex parent;
  int indexed = -1;
  for (const FaceTreeEntry& entry : tree) {
    Solid polygon;
    makeFacePolygon(polygon, faceCorners, entry.face, source);
    turnFaceOn(polygon, view);
    projectVertices(polygon.vertices, view);
    if (entry.parent >= 0) hangOnParent(polygon, entry, layout.net, view.pictureShape);
    if (entry.parent != indexed) {
      parent = indexNetFace(layout.net, layout.corners, entry.parent);
      indexed = entry.parent;
    }
    addToNet(layout.net, layout.corners, polygon, faceCorners, parent);
    layout.polygons.push_back(std::move(polygon));
  }
  return layout;
}

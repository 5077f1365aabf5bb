#include "commands/common/pick_on_solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "commands/common/scene_redraw.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/cp437.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/projection.h"
#include "view/visibility.h"

namespace {

Gpoint toGpoint(Vec2 p) {
  return {p.x, p.y};
}

void drawEdgeOf(const Solid& solid, EdgeRef ref, int colour) {
  const Edge& e = solid.edges[static_cast<std::size_t>(ref)];
  const Vertex& p = solid.vertices[static_cast<std::size_t>(e.v1)];
  const Vertex& q = solid.vertices[static_cast<std::size_t>(e.v2)];
  gselnormtran(pictureView);
  gsetlineindex(lineBundle::thick);
  gsetlinecolour(colour);
  const std::array<Gpoint, 2> line{Gpoint{p.sx, p.sy}, Gpoint{q.sx, q.sy}};
  gpolyline(line);
}

void drawRing(const Solid& solid, const Face& face, int colour) {
  for (const EdgeRef ref : face.ring) drawEdgeOf(solid, ref, colour);
}

std::string_view activeDigits(const Program& program) {
  return program.settings.divisionsActive ? std::string_view(program.settings.divisionDigits)
                                          : std::string_view();
}

bool isEdgeCode(Hit code) {
  return code == Hit::edge || code == Hit::outlineEdge;
}

bool isCornerCode(Hit code) {
  return code == Hit::corner || code == Hit::outlineCorner;
}

// A hit on one face: the face's position in the list, its visibility, the hit, and the
// image it was found in (2 for the second image of the stereo view, else 1).
struct Candidate {
  std::size_t face = 0;
  bool front = false;
  FaceHit hit;
  int image = 1;
};

// The work solid as drawn in each image: the first at (sx, sy), in stereo the second
// with sx2 in place of sx.
struct Images {
  const Solid& first;
  Solid second;

  const Solid& of(int image) const { return image == 2 ? second : first; }
};

Images imagesOf(const Program& program) {
  Images images{program.slots.workSolid, {}};
  if (!program.view.stereoView) return images;
  images.second = program.slots.workSolid;
  for (Vertex& v : images.second.vertices) v.sx = v.sx2;
  return images;
}

bool touches(const Solid& solid, const Face& face, const FaceHit& hit) {
  for (const EdgeRef ref : face.ring) {
    const Edge& e = solid.edges[static_cast<std::size_t>(ref)];
    if (ref == hit.edge || e.v1 == hit.vertex || e.v2 == hit.vertex) return true;
  }
  return false;
}

PickProjection cameraOf(const ViewState& view, int image) {
  const bool central = view.centralView || view.stereoView;
  const double eyeX = !view.stereoView ? 0.0 : (image == 2 ? -view.eyeOffset : view.eyeOffset);
  return {view.viewScale, view.pictureShape, central, view.eyeDistance, eyeX};
}

// The point of the candidate's face under the hit. A face seen edge-on gives no depth:
// then the first other face at the same corner or edge that does.
std::optional<Vertex> pointOfHit(const Program& program, const Candidate& c) {
  const PickProjection camera = cameraOf(program.view, c.image);
  const Solid& solid = program.slots.workSolid;
  if (auto p = pointOnFace(solid.faces[c.face], c.hit.position, camera)) return p;
  for (const Face& other : solid.faces) {
    if (&other == &solid.faces[c.face] || !touches(solid, other, c.hit)) continue;
    if (auto p = pointOnFace(other, c.hit.position, camera)) return p;
  }
  return std::nullopt;
}

// The point a corner or a division point names, exactly: the corner itself, or the
// point dividing its edge in space.
std::optional<Vertex> exactPoint(const Solid& solid, const FaceHit& h) {
  if (isCornerCode(h.code)) {
    return solid.vertices[static_cast<std::size_t>(h.vertex)];
  }
  if (!isEdgeCode(h.code) || h.division == 0) return std::nullopt;
  const Edge& e = solid.edges[static_cast<std::size_t>(h.edge)];
  const Vertex& p = solid.vertices[static_cast<std::size_t>(e.v1)];
  const Vertex& q = solid.vertices[static_cast<std::size_t>(e.v2)];
  const double f = h.division;
  Vertex at;
  at.x = p.x + f * (q.x - p.x);
  at.y = p.y + f * (q.y - p.y);
  at.z = p.z + f * (q.z - p.z);
  return at;
}

// The picture position of a point in the image it was picked in.
Vec2 pictureIn(const Program& program, const Vertex& point, int image) {
  std::vector<Vertex> one{point};
  projectVertices(one, program.view);
  return {image == 2 ? one.front().sx2 : one.front().sx, one.front().sy};
}

// Appends the point of the accepted hit and marks it; the marker bundle (frontPoint on a
// front face, backPoint on a back face), or none when the hit names no point.
std::optional<int> acceptPoint(Program& program, std::vector<Vertex>& pickedPoints,
                               const Candidate& c) {
  const Solid& solid = program.slots.workSolid;
  std::optional<Vertex> point = exactPoint(solid, c.hit);
  Vec2 at = c.hit.position;
  if (!point) {
    point = pointOfHit(program, c);
    if (!point) return std::nullopt;
    if (isEdgeCode(c.hit.code) && !pickedPoints.empty() &&
        alignWithFaceEdge(pickedPoints.back(), *point, solid, program.pick.snapTolerance)) {
      at = pictureIn(program, *point, c.image);
    }
  }
  point->sx = at.x;
  point->sy = at.y;
  pickedPoints.push_back(*point);
  program.pick.pickedFace = static_cast<int>(c.face);
  const int bundle = c.front ? markerBundle::frontPoint : markerBundle::backPoint;
  drawPickMark(at, bundle, program.layout.sectionFillColour);
  return bundle;
}

// Snaps an edge hit to a division point of its edge, when division points are active:
// to the picture of the point that divides the edge in space.
void snapEdgeHitToDivision(const Program& program, const Solid& image, FaceHit& h) {
  const std::string_view digits = activeDigits(program);
  if (digits.empty() || h.edge < 0) return;
  const Edge& e = image.edges[static_cast<std::size_t>(h.edge)];
  const Vertex& p = image.vertices[static_cast<std::size_t>(e.v1)];
  const Vertex& q = image.vertices[static_cast<std::size_t>(e.v2)];
  const DrawnEdge drawn{pictureOf(p), pictureOf(q), perspectiveWeight(p, program.view),
                        perspectiveWeight(q, program.view)};
  h.division = snapToDivision(drawn, digits, h.position, program.pick.snapTolerance);
}

// One image of the solid as the scan sees it: which faces are in front, and its outline.
struct ImageView {
  const Solid& solid;
  int number;
  std::vector<bool> front;
  Outline outline;
};

ImageView viewOf(const Program& program, const Solid& image, int number) {
  ImageView view{image, number, {}, {}};
  for (const Face& f : image.faces) view.front.push_back(isFrontFace(f, image, program.view));
  view.outline = findOutline(image, view.front, program.pick.snapTolerance);
  return view;
}

// How far the nearest corner that may be picked lies, when it is within the tolerance;
// infinity otherwise. With Massiv on, corners seen only on faces from the back are not.
double nearestCorner(const Program& program, const ImageView& image, Vec2 position) {
  const Solid& solid = image.solid;
  const bool massive = program.view.massive;
  std::vector<bool> pickable(solid.vertices.size(), !massive);
  for (std::size_t f = 0; massive && f < solid.faces.size(); ++f) {
    if (!image.front[f]) continue;
    for (const EdgeRef ref : solid.faces[f].ring) {
      const Edge& e = solid.edges[static_cast<std::size_t>(ref)];
      pickable[static_cast<std::size_t>(e.v1)] = pickable[static_cast<std::size_t>(e.v2)] = true;
    }
  }
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    if (!pickable[v] && !image.outline.vertices[v]) continue;
    const double d = distance(pictureOf(solid.vertices[v]), position);
    if (d < program.pick.snapTolerance) nearest = std::min(nearest, d);
  }
  return nearest;
}

// What the scan of the faces found: an outright choice, or a candidate and perhaps a
// later hit of the other visibility.
struct Scan {
  std::optional<Candidate> chosen;
  std::optional<Candidate> candidate;
  std::optional<Candidate> conflict;

  bool decided() const { return chosen || conflict; }
};

// Goes on with the scan over the faces of one image until it is decided. With a corner
// near (corner finite) only hits at that corner count, at corners drawn at the same
// point alike: a corner within its radius wins over every edge and face. With Kanten on
// no face's inside counts; with Massiv on nothing of a face seen from the back but its
// outline.
void scanImage(const Program& program, const ImageView& image, Vec2 position, double corner,
               Scan& scan) {
  constexpr double samePoint = 1e-9;
  const bool massive = program.view.massive;
  const Solid& solid = image.solid;
  for (std::size_t f = 0; f < solid.faces.size() && !scan.decided(); ++f) {
    const FaceHit h =
        classifyFace(solid.faces[f], solid, image.outline, position, program.pick.snapTolerance);
    const bool outlineHit = h.code == Hit::outlineCorner || h.code == Hit::outlineEdge;
    if (h.code == Hit::outside || (h.code == Hit::inside && program.settings.pointsOnEdges) ||
        (massive && !image.front[f] && !outlineHit)) {
      continue;
    }
    if (std::isfinite(corner) &&
        (!isCornerCode(h.code) || distance(h.position, position) > corner + samePoint)) {
      continue;
    }
    const Candidate c{f, image.front[f], h, image.number};
    if (outlineHit || massive) {
      scan.chosen = c;
    } else if (!scan.candidate) {
      scan.candidate = c;
    } else if (c.front != scan.candidate->front) {
      scan.conflict = c;
    }
  }
}

// In stereo the faces of both images: a corner of either wins; edges and faces of the
// first image come before those of the second.
Scan scanFaces(const Program& program, const Images& images, Vec2 position) {
  std::vector<ImageView> views;
  views.push_back(viewOf(program, images.first, 1));
  if (program.view.stereoView) views.push_back(viewOf(program, images.second, 2));
  double corner = std::numeric_limits<double>::infinity();
  for (const ImageView& view : views)
    corner = std::min(corner, nearestCorner(program, view, position));
  Scan scan;
  for (const ImageView& view : views) {
    scanImage(program, view, position, corner, scan);
    if (scan.decided() || (std::isinf(corner) && scan.candidate)) break;
  }
  return scan;
}

// Of two hits, one on a face seen from the front and one on a face seen from the back,
// asks about the visible one first, then about the other. A yes to an edge snaps it to a
// division point.
std::optional<Candidate> resolveConflict(Program& program, const Images& images,
                                         Candidate candidate, Candidate conflict) {
  const Solid& solid = program.slots.workSolid;
  Candidate first = conflict.front ? conflict : candidate;
  const Candidate& second = conflict.front ? candidate : conflict;
  const Answer answer = confirmChoice(program, first.front, first.hit, solid.faces[first.face]);
  if (answer == Answer::undo) return std::nullopt;
  if (answer == Answer::no) {
    if (confirmChoice(program, second.front, second.hit, solid.faces[second.face]) != Answer::yes)
      return std::nullopt;
    first = second;
  }
  if (isEdgeCode(first.hit.code)) {
    snapEdgeHitToDivision(program, images.of(first.image), first.hit);
  }
  return first;
}

}  // namespace

void drawPickMark(Vec2 at, int bundle, int colour) {
  gselnormtran(pictureView);
  gsetmarkerindex(bundle);
  gsetmarkercolour(colour);
  const std::array<Gpoint, 1> mark{toGpoint(at)};
  gpolymarker(mark);
}

std::optional<int> pickMarked(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  const Images images = imagesOf(program);
  const Scan scan = scanFaces(program, images, position);
  std::optional<Candidate> choice = scan.chosen ? scan.chosen : scan.candidate;
  if (!choice) return std::nullopt;
  if (scan.conflict) {
    choice = resolveConflict(program, images, *scan.candidate, *scan.conflict);
    return choice ? acceptPoint(program, pickedPoints, *choice) : std::nullopt;
  }
  if (isEdgeCode(choice->hit.code)) {
    snapEdgeHitToDivision(program, images.of(choice->image), choice->hit);
    if (!scan.chosen) drawScene(program);
  }
  return acceptPoint(program, pickedPoints, *choice);
}

bool pickOnSolid(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  return pickMarked(program, pickedPoints, position).has_value();
}

Answer confirmChoice(Program& program, bool visible, const FaceHit& choice, const Face& face) {
  const Solid& solid = program.slots.workSolid;
  const int ink = program.layout.inkColour;
  Answer answer = Answer::undo;
  if (isEdgeCode(choice.code) && choice.edge >= 0) {
    drawEdgeOf(solid, choice.edge, ink);
    answer = askYesNo(program, 6, cp437(" Diese Kante? "));
    drawEdgeOf(solid, choice.edge, 0);
  } else if (choice.code == Hit::inside) {
    drawRing(solid, face, ink);
    answer = askYesNo(program, 6, cp437(" Diese Fläche?"));
    drawRing(solid, face, 0);
  } else {
    drawPickMark(choice.position, visible ? markerBundle::frontPoint : markerBundle::backPoint,
                 ink);
    answer = askYesNo(program, 6, cp437("Dieser Punkt? "));
    drawPickMark(choice.position, visible ? markerBundle::frontPoint : markerBundle::backPoint, 0);
  }
  drawScene(program);
  return answer;
}

/*
 * Finds the 3-D point of the work solid that lies under a picture position. scanFaces sorts the
 * faces hit into an outright choice, a candidate and a conflicting later hit; pickMarked settles
 * which one counts, with resolveConflict and confirmChoice putting a conflict to the user. The
 * winning hit goes to acceptPoint, which computes the point, appends it and marks it. The result
 * travels back as a marker bundle, with 0 meaning that nothing was appended. Highlights, marks and
 * division snapping read sx and sy, so the vertices of the work solid must already be projected
 * for the current view.
 */
#include "commands/pick_on_solid.h"

#include <array>
#include <optional>

#include "devices/cp437.h"
#include "dialogs/prompt_dialogs.h"
#include "program/program.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

Gpoint toGpoint(Vec2 p) {
  return {p.x, p.y};
}

Vec2 pictureOf(const Vertex& v) {
  return {v.sx, v.sy};
}

// Takes both ends from the projected coordinates. confirmChoice calls it twice for one edge, first
// in ink and then in colour 0 to take the highlight away again.
void drawEdgeOf(const Solid& solid, EdgeRef ref, int colour) {
  const Edge& e = solid.edges[static_cast<std::size_t>(ref)];
  const Vertex& p = solid.vertices[static_cast<std::size_t>(e.v1)];
  const Vertex& q = solid.vertices[static_cast<std::size_t>(e.v2)];
  gselnormtran(1);
  gsetlineindex(4);
  gsetlinecolour(colour);
  const std::array<Gpoint, 2> line{Gpoint{p.sx, p.sy}, Gpoint{q.sx, q.sy}};
  gpolyline(line);
}

void drawRing(const Solid& solid, const Face& face, int colour) {
  for (const EdgeRef ref : face.ring) drawEdgeOf(solid, ref, colour);
}

void redrawWorkSolid(Program& program) {
  drawSolid(program, program.slots.workSolid, 1);
}

// The result refers to the text held in the settings, so it must not be kept across a change of
// the digits. An empty result means that no division points are active.
std::string_view activeDigits(const Program& program) {
  return program.settings.divisionCount != 0 ? std::string_view(program.settings.divisionDigits)
                                             : std::string_view();
}

bool isEdgeCode(int code) {
  return code == hit::edge || code == hit::outlineEdge;
}

// A hit on one face: the face's position in the list, its visibility and the hit.
struct Candidate {
  std::size_t face = 0;
  bool front = false;
  FaceHit hit;
};

// The ring lists edges, so a corner is recognised by either end of an edge, while an edge hit is
// recognised by its own index.
bool touches(const Solid& solid, const Face& face, const FaceHit& hit) {
  for (const EdgeRef ref : face.ring) {
    const Edge& e = solid.edges[static_cast<std::size_t>(ref)];
    if (ref == hit.edge || e.v1 == hit.vertex || e.v2 == hit.vertex) return true;
  }
  return false;
}

// The point of the candidate's face under the hit. A face seen edge-on gives no depth:
// then the first other face at the same corner or edge that does.
std::optional<Vertex> pointOfHit(const Program& program, const Candidate& c) {
  const ViewState& view = program.view;
  const PickProjection camera{view.viewScale, view.pictureShape,
                              view.centralView != 0 || view.stereoView != 0, view.eyeDistance};
  const Solid& solid = program.slots.workSolid;
  if (auto p = pointOnFace(solid.faces[c.face], c.hit.position, camera)) return p;
  for (const Face& other : solid.faces) {
    // Comparing addresses is enough to skip the face already tried, as both references point into
    // the same face list.
    if (&other == &solid.faces[c.face] || !touches(solid, other, c.hit)) continue;
    if (auto p = pointOnFace(other, c.hit.position, camera)) return p;
  }
  return std::nullopt;
}

// Appends the point of the accepted hit and marks it; the marker bundle (2 on a front
// face, 3 on a back face), or 0 when the hit names no point.
int acceptPoint(Program& program, std::vector<Vertex>& pickedPoints, const Candidate& c) {
  std::optional<Vertex> point = pointOfHit(program, c);
  if (!point) return 0;
  const Solid& solid = program.slots.workSolid;
  const double tolerance = program.shell.snapTolerance;
  const int code = c.hit.code;
  if (code == hit::corner || code == hit::outlineCorner) {
    // The solid's own vertex replaces the computed point, so a picked corner has exactly the
    // corner's coordinates and not those worked back from the picture. A negative index means no
    // corner is near enough, and the computed point stays.
    if (const int v = nearbyCorner(*point, solid, tolerance); v >= 0) {
      point = solid.vertices[static_cast<std::size_t>(v)];
    }
  } else if (isEdgeCode(code) && !pickedPoints.empty()) {
    // Alignment needs an earlier point, so the first pick goes without it. When the point has been
    // aligned, its sx and sy no longer fit and must be projected again before the mark is drawn
    // from them.
    if (alignWithFaceEdge(pickedPoints.back(), *point, solid, tolerance)) {
      projectPoint(*point, program.view);
    }
  }
  pickedPoints.push_back(*point);
  // Set only once a point has been appended, so a failed pick leaves the face of the last
  // successful one. The index counts from 0.
  program.pick.pickedFace = static_cast<int>(c.face);
  const int bundle = c.front ? 2 : 3;
  drawPickMark(pictureOf(*point), bundle, program.layout.sectionFillColour);
  return bundle;
}

// Snaps an edge hit to a division point of its edge when division points are active.
void snapEdgeHitToDivision(const Program& program, FaceHit& h) {
  const std::string_view digits = activeDigits(program);
  if (digits.empty() || h.edge < 0) return;
  const Solid& solid = program.slots.workSolid;
  const Edge& e = solid.edges[static_cast<std::size_t>(h.edge)];
  snapToDivision(pictureOf(solid.vertices[static_cast<std::size_t>(e.v1)]),
                 pictureOf(solid.vertices[static_cast<std::size_t>(e.v2)]), digits, h.position,
                 program.shell.snapTolerance);
}

// What the scan of the faces found: an outright choice, or a candidate and perhaps a
// later hit of the other visibility.
struct Scan {
  std::optional<Candidate> chosen;
  std::optional<Candidate> candidate;
  std::optional<Candidate> conflict;
};

Scan scanFaces(const Program& program, Vec2 position) {
  const Solid& solid = program.slots.workSolid;
  const double tolerance = program.shell.snapTolerance;
  std::vector<bool> front;
  // findOutline needs the visibility of the whole solid, so these flags are complete before the
  // first face is classified.
  for (const Face& f : solid.faces) front.push_back(isFrontFace(f, solid, program.view));
  const Outline outline = findOutline(solid, front, tolerance);
  const std::string_view digits = activeDigits(program);
  Scan scan;
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const FaceHit h = classifyFace(solid.faces[f], solid, outline, digits, position, tolerance);
    if (h.code == hit::outside) continue;
    // With pointsOnEdges set, a position inside a face counts as a miss, which leaves corners and
    // edges to pick.
    if (h.code == hit::inside && program.settings.pointsOnEdges != 0) continue;
    const Candidate c{f, front[f], h};
    // An outline hit ends the scan even when a candidate is already stored; pickMarked looks at
    // chosen first, so that candidate is dropped without a question.
    if (h.code == hit::outlineCorner || h.code == hit::outlineEdge) {
      scan.chosen = c;
      return scan;
    }
    // With this kind, back faces are passed over and the first front face wins, so no conflict can
    // arise.
    if (program.view.hiddenEdgeKind == 6) {
      if (!front[f]) continue;
      scan.chosen = c;
      return scan;
    }
    if (!scan.candidate) {
      scan.candidate = c;
    } else if (c.front != scan.candidate->front) {
      scan.conflict = c;
      return scan;
    }
  }
  return scan;
}

// Asks about the later hit first, then about the earlier one.
std::optional<Candidate> resolveConflict(Program& program, Candidate candidate,
                                         Candidate conflict) {
  // Both hits are copies because confirmChoice may move the position of an edge hit; the copy
  // returned carries the snapped position.
  const Solid& solid = program.slots.workSolid;
  const int later =
      confirmChoice(program, conflict.front, conflict.hit, solid.faces[conflict.face]);
  if (later == 2) return conflict;
  // Undo drops the whole pick, whereas a plain no goes on to the second question.
  if (later == 0) return std::nullopt;
  if (confirmChoice(program, candidate.front, candidate.hit, solid.faces[candidate.face]) == 2) {
    return candidate;
  }
  return std::nullopt;
}

}  // namespace

void drawPickMark(Vec2 at, int bundle, int colour) {
  gselnormtran(1);
  gsetmarkerindex(bundle);
  gsetmarkercolour(colour);
  const std::array<Gpoint, 1> mark{toGpoint(at)};
  gpolymarker(mark);
}

int pickMarked(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  const Scan scan = scanFaces(program, position);
  if (scan.chosen) return acceptPoint(program, pickedPoints, *scan.chosen);
  if (!scan.candidate) return 0;
  if (scan.conflict) {
    const std::optional<Candidate> answer =
        resolveConflict(program, *scan.candidate, *scan.conflict);
    return answer ? acceptPoint(program, pickedPoints, *answer) : 0;
  }
  Candidate candidate = *scan.candidate;
  if (isEdgeCode(candidate.hit.code)) {
    // An edge hit without a rival is snapped here, since it never passes through confirmChoice,
    // where the edge of a conflict is snapped.
    snapEdgeHitToDivision(program, candidate.hit);
    // The redraw comes before acceptPoint, so that the new mark is drawn over the solid and not
    // under it.
    redrawWorkSolid(program);
  }
  return acceptPoint(program, pickedPoints, candidate);
}

int pickOnSolid(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  return pickMarked(program, pickedPoints, position) != 0 ? 1 : 0;
}

int confirmChoice(Program& program, bool visible, FaceHit& choice, const Face& face) {
  const Solid& solid = program.slots.workSolid;
  const int ink = program.layout.inkColour;
  int answer = 0;
  // An edge code without an edge index has no line to highlight, so it is asked about as a point.
  if (isEdgeCode(choice.code) && choice.edge >= 0) {
    drawEdgeOf(solid, choice.edge, ink);
    answer = askYesNo(program, 6, cp437(" Diese Kante? "), 0);
    drawEdgeOf(solid, choice.edge, 0);
    if (answer == 2) snapEdgeHitToDivision(program, choice);
  } else if (choice.code == hit::inside) {
    drawRing(solid, face, ink);
    answer = askYesNo(program, 6, cp437(" Diese Fläche?"), 0);
    drawRing(solid, face, 0);
  } else {
    drawPickMark(choice.position, visible ? 2 : 3, ink);
    answer = askYesNo(program, 6, cp437("Dieser Punkt? "), 0);
    drawPickMark(choice.position, visible ? 2 : 3, 0);
  }
  // Drawing the highlight in colour 0 also wipes the solid's own lines beneath it, so the solid is
  // drawn again whatever the answer was.
  redrawWorkSolid(program);
  return answer;
}

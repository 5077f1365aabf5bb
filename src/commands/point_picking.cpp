/*
 * Runs the locator dialogue that collects points on the work solid. pickPoints waits for one
 * answer at a time and hands it to PickLoop, which takes back the last point, tries a new one
 * through pickMarked, or ignores a position outside transformation 1. program.pick carries the
 * next start position and echo type from each answer to the following initLocator. The point list,
 * the position table, the bundles and the count must advance and retreat together, because lines
 * and marks are redrawn from the table while the caller receives the list. chooseFace reduces a
 * pick of one point to a face number.
 */
#include "commands/point_picking.h"

#include <array>
#include <optional>

#include "commands/division_bar.h"
#include "devices/cp437.h"
#include "devices/platform.h"
#include "geometry/plane.h"
#include "program/program.h"
#include "shell/prompt.h"
#include "shell/prompt_dialogs.h"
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

// Joins two picked positions; the same call in colour 0 removes the line, which is why takeBack
// passes the same two ends again.
void drawSegment(Gpoint from, Gpoint to, int colour) {
  gselnormtran(1);
  gsetlineindex(2);
  gsetlinecolour(colour);
  const std::array<Gpoint, 2> line{from, to};
  gpolyline(line);
}

void drawMark(Vec2 at, int bundle, int colour) {
  gselnormtran(1);
  gsetmarkerindex(bundle);
  gsetmarkercolour(colour);
  const std::array<Gpoint, 1> mark{toGpoint(at)};
  gpolymarker(mark);
}

// Uses the projected ends of the edge, so a highlight matches the drawing only while the
// projection is current.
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

// Needed after something was erased in colour 0, as that leaves gaps in the solid's lines. It can
// cover picked marks too, so PickLoop follows it with redrawPoints.
void redrawWorkSolid(Program& program) {
  drawSolid(program, program.slots.workSolid, 1);
}

std::string_view activeDigits(const Program& program) {
  return program.settings.divisionCount != 0 ? std::string_view(program.settings.divisionDigits)
                                             : std::string_view();
}

// A hit on one face: the face's position in the list, its visibility and the hit.
struct Candidate {
  std::size_t face = 0;
  bool front = false;
  FaceHit hit;
};

// Tells pointOfHit which other faces may lend their depth: a face qualifies when its ring contains
// the hit edge or an edge ending at the hit corner.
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
  // Central and stereo view both need the eye distance to work back from the picture to the face,
  // so either one sets the same flag.
  const PickProjection camera{view.viewScale, view.pictureShape,
                              view.centralView != 0 || view.stereoView != 0, view.eyeDistance};
  const Solid& solid = program.slots.workSolid;
  if (auto p = pointOnFace(solid.faces[c.face], c.hit.position, camera)) return p;
  for (const Face& other : solid.faces) {
    if (&other == &solid.faces[c.face] || !touches(solid, other, c.hit)) continue;
    if (auto p = pointOnFace(other, c.hit.position, camera)) return p;
  }
  return std::nullopt;
}

// Appends the point of the accepted hit and marks it; the marker bundle (2 on a front
// face, 3 on a back face), or 0 when the hit names no point.
int acceptPoint(Program& program, std::vector<Vertex>& pickedPoints, const Candidate& c) {
  // When neither the face itself nor a neighbour gives a depth, nothing is appended and no mark is
  // drawn; the caller can rely on 0 leaving pickedPoints unchanged.
  std::optional<Vertex> point = pointOfHit(program, c);
  if (!point) return 0;
  const Solid& solid = program.slots.workSolid;
  const double tolerance = program.shell.snapTolerance;
  const int code = c.hit.code;
  if (code == hit::corner || code == hit::outlineCorner) {
    // Taking over the stored vertex lets later comparisons with the solid's corners work on
    // identical coordinates.
    if (const int v = nearbyCorner(*point, solid, tolerance); v >= 0) {
      point = solid.vertices[static_cast<std::size_t>(v)];
    }
  } else if ((code == hit::edge || code == hit::outlineEdge) && !pickedPoints.empty()) {
    // The previous point serves as the reference for the alignment, so the order of the picks
    // matters. Reprojection keeps the mark on the moved point.
    if (alignWithFaceEdge(pickedPoints.back(), *point, solid, tolerance)) {
      projectPoint(*point, program.view);
    }
  }
  pickedPoints.push_back(*point);
  const int bundle = c.front ? 2 : 3;
  drawMark(pictureOf(*point), bundle, program.layout.sectionFillColour);
  return bundle;
}

// Snaps an edge hit to a division point of its edge when division points are active.
void snapEdgeHitToDivision(const Program& program, FaceHit& h) {
  const std::string_view digits = activeDigits(program);
  // Leaves the hit alone when no digits are active or when it names no edge; otherwise only the
  // position changes, while code, edge and face stay as classified.
  if (digits.empty() || h.edge < 0) return;
  const Solid& solid = program.slots.workSolid;
  const Edge& e = solid.edges[static_cast<std::size_t>(h.edge)];
  snapToDivision(pictureOf(solid.vertices[static_cast<std::size_t>(e.v1)]),
                 pictureOf(solid.vertices[static_cast<std::size_t>(e.v2)]), digits, h.position,
                 program.shell.snapTolerance);
}

bool isEdgeCode(int code) {
  return code == hit::edge || code == hit::outlineEdge;
}

// What the scan of the faces found: an outright choice, or a candidate and perhaps a
// later hit of the other visibility.
struct Scan {
  std::optional<Candidate> chosen;
  std::optional<Candidate> candidate;
  std::optional<Candidate> conflict;
};

// Walks the faces in list order and stops at the first result that settles the matter. Running
// through to the end means there was no hit or that the hits found agreed in visibility.
Scan scanFaces(const Program& program, Vec2 position) {
  const Solid& solid = program.slots.workSolid;
  const double tolerance = program.shell.snapTolerance;
  std::vector<bool> front;
  for (const Face& f : solid.faces) front.push_back(isFrontFace(f, solid, program.view));
  const Outline outline = findOutline(solid, front, tolerance);
  const std::string_view digits = activeDigits(program);
  Scan scan;
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const FaceHit h = classifyFace(solid.faces[f], solid, outline, digits, position, tolerance);
    if (h.code == hit::outside) continue;
    // Interior hits are discarded before they can become candidates, so they cannot cause a
    // question either.
    if (h.code == hit::inside && program.settings.pointsOnEdges != 0) continue;
    const Candidate c{f, front[f], h};
    if (h.code == hit::outlineCorner || h.code == hit::outlineEdge) {
      scan.chosen = c;
      return scan;
    }
    if (program.view.hiddenEdgeKind == 6) {
      if (!front[f]) continue;
      scan.chosen = c;
      return scan;
    }
    if (!scan.candidate) {
      // Keeps the earliest hit; a later one matters only when its visibility differs, and the
      // first such hit ends the scan.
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
  const Solid& solid = program.slots.workSolid;
  // The answer 2 accepts this hit, 0 gives up the pick, and 1 leads to the question about the
  // earlier hit, where anything but 2 also ends without a point.
  const int later =
      confirmChoice(program, conflict.front, conflict.hit, solid.faces[conflict.face]);
  if (later == 2) return conflict;
  if (later == 0) return std::nullopt;
  if (confirmChoice(program, candidate.front, candidate.hit, solid.faces[candidate.face]) == 2) {
    return candidate;
  }
  return std::nullopt;
}

// pickOnSolid, giving the marker bundle of the new point, or 0 when there is none.
int pickMarked(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  const Scan scan = scanFaces(program, position);
  if (scan.chosen) return acceptPoint(program, pickedPoints, *scan.chosen);
  if (!scan.candidate) return 0;
  if (scan.conflict) {
    const std::optional<Candidate> answer =
        resolveConflict(program, *scan.candidate, *scan.conflict);
    return answer ? acceptPoint(program, pickedPoints, *answer) : 0;
  }
  // A copy, since the scan result is constant and snapping changes the position of the hit.
  Candidate candidate = *scan.candidate;
  if (isEdgeCode(candidate.hit.code)) {
    snapEdgeHitToDivision(program, candidate.hit);
    redrawWorkSolid(program);
  }
  return acceptPoint(program, pickedPoints, candidate);
}

// The picked-position table and the locator set-up of one pickPoints call.
struct PickLoop {
  // Holds references to the program and the caller's list, so it must not outlive the pickPoints
  // call. Entry 0 of both arrays stays unused, and with entries up to 3 they have room for three
  // points.
  Program& program;
  std::vector<Vertex>& points;
  std::array<Gpoint, 4> table{};  // entry k for the k-th point
  std::array<int, 4> bundles{};   // the marker bundle of the k-th point
  int count = 0;

  // Names a picked position only while count is above 0; with no points it would read the unused
  // entry 0, so the callers check first.
  Gpoint last() const { return table[static_cast<std::size_t>(count)]; }

  // Expects at least one point, which pickPoints ensures by returning on a break at count 0. With
  // two points, mark 2 and the line from 1 to 2 are erased, the solid is redrawn, count falls to 1
  // and point 1 is marked again. The next request then starts from point 1.
  void takeBack() {
    PickState& pick = program.pick;
    const Gpoint gone = last();
    drawMark({gone.x, gone.y}, 2, 0);
    points.pop_back();
    // Echo type 4 is used while a point stands, so removing the last one returns to type 3.
    if (points.empty()) pick.echoType = 3;
    if (count > 1) drawSegment(table[static_cast<std::size_t>(count - 1)], gone, 0);
    redrawWorkSolid(program);
    // Must come before redrawPoints, which runs up to count and would otherwise bring the removed
    // point back.
    --count;
    redrawPoints();
    pick.initialPosition = count > 0 ? last() : gone;
    // settleInput has already cleared this flag for the current answer, so setting it here affects
    // just the next request.
    program.platform.locator.keepCursorPosition = 1;
  }

  // Erasing a mark or a line may have wiped part of the marks and lines that stay.
  void redrawPoints() const {
    for (int k = 1; k <= count; ++k) {
      const Gpoint at = table[static_cast<std::size_t>(k)];
      if (k > 1) drawSegment(table[static_cast<std::size_t>(k - 1)], at, program.layout.inkColour);
      // The stored bundle is used so that a point on a back face keeps its own marker when drawn
      // again.
      drawMark({at.x, at.y}, bundles[static_cast<std::size_t>(k)],
               program.layout.sectionFillColour);
    }
  }

  void chosen(const Gpoint& clicked, const DivisionBar* bar, int n) {
    PickState& pick = program.pick;
    // A provisional entry above count. It is replaced by the snapped position on success and
    // ignored after a miss, because readers stop at count.
    table[static_cast<std::size_t>(count + 1)] = clicked;
    if (const int bundle = pickMarked(program, points, {clicked.x, clicked.y}); bundle != 0) {
      const Gpoint snapped = toGpoint(pictureOf(points.back()));
      table[static_cast<std::size_t>(count + 1)] = snapped;
      bundles[static_cast<std::size_t>(count + 1)] = bundle;
      // count is raised only afterwards, so last() still gives the previous point, where the
      // joining line has to start.
      if (count > 0) drawSegment(last(), snapped, program.layout.inkColour);
      pick.initialPosition = snapped;
      ++count;
      pick.echoType = 4;
      return;
    }
    // A click that gave no point may have been meant for the division bar, which exists only when
    // three points are picked.
    if (bar != nullptr) chooseDivisionDigit(program, *bar, clicked);
    if (n > 1) program.platform.locator.keepCursorPosition = 1;
    redrawWorkSolid(program);
    redrawPoints();
    // After a miss the next request starts from the last good point, or from the click itself when
    // there is none.
    pick.initialPosition = count > 0 ? last() : clicked;
  }

  // The position belongs to another transformation, so its coordinates are not used; points
  // already picked stay, and only the start of the next request is set.
  void elsewhere() {
    PickState& pick = program.pick;
    if (count > 0) {
      pick.initialPosition = last();
      return;
    }
    pick.initialPosition = {0, 0};
    pick.echoType = 3;
  }
};

void initLocator(const Program& program) {
  // The start position and echo type in program.pick take effect only through this call, so it has
  // to precede each request.
  ginitloc(program.layout.screenWorkstation, 1, {1, program.pick.initialPosition},
           program.pick.echoType, program.layout.defaultEchoArea, Glocrec{});
}

// After a request: one press is one answer, and keys typed ahead are dropped.
void settleInput(Program& program) {
  if (program.prompt.mousePresent != 0) {
    waitForButtonsReleased(program.platform);
  } else {
    flushKeys(program.platform);
  }
  // Limits keepCursorPosition to a single request; the handler that runs next may set it again.
  program.platform.locator.keepCursorPosition = 0;
}

}  // namespace

int pickPoints(Program& program, std::vector<Vertex>& pickedPoints, int n) {
  program.pick.echoType = 3;
  pickedPoints.clear();
  // Where viewports overlap, GKS reports a locator position in the transformation of higher
  // priority. Raising 1 above 19 lets a click on the solid arrive as transformation 1, which the
  // loop tests for.
  gsetviewportpri(1, 19, GHIGHER);
  std::optional<DivisionBar> bar;
  if (n == 3) bar = showDivisionBar(program);
  PickLoop loop{program, pickedPoints};
  initLocator(program);
  for (;;) {
    Gqloc answer;
    greqloc(program.layout.screenWorkstation, 1, &answer);
    settleInput(program);
    // A break is a step back while points remain and ends the dialogue only when there are none,
    // so a return of 1 goes with an empty list.
    if (answer.status == GNONE) {
      if (loop.count == 0) return 1;
      loop.takeBack();
    } else if (answer.loc.transform == 1) {
      loop.chosen(answer.loc.position, bar ? &*bar : nullptr, n);
    } else {
      loop.elsewhere();
    }
    // n must lie between 1 and 3, as the tables of PickLoop end at entry 3.
    if (loop.count == n) return 0;
    initLocator(program);
  }
}

int pickOnSolid(Program& program, std::vector<Vertex>& pickedPoints, Vec2 position) {
  return pickMarked(program, pickedPoints, position) != 0 ? 1 : 0;
}

int confirmChoice(Program& program, bool visible, FaceHit& choice, const Face& face) {
  const Solid& solid = program.slots.workSolid;
  const int ink = program.layout.inkColour;
  int answer = 0;
  // The order of the tests matters: an edge hit without an index falls through to the point
  // question, because there is no line to show.
  if (isEdgeCode(choice.code) && choice.edge >= 0) {
    drawEdgeOf(solid, choice.edge, ink);
    answer = askYesNo(program, 6, cp437(" Diese Kante? "), 0);
    drawEdgeOf(solid, choice.edge, 0);
    // Snapping waits for the yes, so a declined hit keeps its position. The caller sees the change
    // because choice is a reference.
    if (answer == 2) snapEdgeHitToDivision(program, choice);
  } else if (choice.code == hit::inside) {
    drawRing(solid, face, ink);
    answer = askYesNo(program, 6, cp437(" Diese Fläche?"), 0);
    drawRing(solid, face, 0);
  } else {
    drawMark(choice.position, visible ? 2 : 3, ink);
    answer = askYesNo(program, 6, cp437("Dieser Punkt? "), 0);
    drawMark(choice.position, visible ? 2 : 3, 0);
  }
  redrawWorkSolid(program);
  return answer;
}

int chooseFace(Program& program) {
  std::vector<Vertex> picked;
  // A return of 0 guarantees exactly one entry in picked, which makes front() valid below.
  if (pickPoints(program, picked, 1) != 0) return 0;
  const std::vector<Face>& faces = program.slots.workSolid.faces;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    // The test is against the plane of each face in list order. A point on the edge shared by
    // faces 2 and 5 lies in both planes, and the lower index wins.
    if (pointInPlane(picked.front(), faces[f], program.shell.snapTolerance)) {
      // Counting from 1 keeps 0 free for no face: index 0 is returned as 1, so a caller must
      // subtract 1 before indexing.
      return static_cast<int>(f) + 1;
    }
  }
  return 0;
}

// Where a picture position falls on a drawn solid and which 3-D point it names.
#include "geometry/picking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "test_solids.h"

namespace {

// Checks the way from a picture position to a point in space: the outline of a drawn solid, the
// hit on a face or edge with its snapping, and the depth found from the face's plane. Most face
// tests share TurnedCube, which fills in picture positions, front flags and outline together.
// edgeHit, snapToDivision and alignWithFaceEdge change the point they are given, so the tests pass
// a fresh copy and look at it afterwards. Snapped corners are compared exactly, computed positions
// to within 1e-12.
constexpr double tol = 0.05;
// Picture units per model unit: a corner at x = 1 is drawn at 0.4 in parallel projection.
constexpr double scale = 0.4;

// A cube seen in parallel projection from a general direction: three faces in front.
struct TurnedCube {
  Solid solid = turned(cube(), 0.5, 0.7);
  std::vector<bool> front;
  Outline outline;

  // The order matters: findOutline is given the solid with its picture positions and the finished
  // front flags, one for each face in face-list order. Dropping z makes the projection parallel,
  // with the view along the z axis.
  TurnedCube() {
    for (Vertex& v : solid.vertices) {
      v.sx = scale * v.x;
      v.sy = scale * v.y;
    }
    for (const Face& f : solid.faces) front.push_back(f.c >= 0);
    outline = findOutline(solid, front, tol);
  }
  Vec2 at(int vertex) const {
    const Vertex& v = solid.vertices[static_cast<std::size_t>(vertex)];
    return {v.sx, v.sy};
  }
  // The corner nearest to the eye: all faces at it are in front.
  int nearest() const {
    // The eye is on the positive z side, so the largest z is the nearest corner.
    const auto it = std::max_element(solid.vertices.begin(), solid.vertices.end(),
                                     [](const Vertex& p, const Vertex& q) { return p.z < q.z; });
    return static_cast<int>(it - solid.vertices.begin());
  }
  // Gives the lowest edge index above after that touches the vertex, or -1 if there is none. The
  // default of -1 starts the search at edge 0.
  int edgeAt(int vertex, int after = -1) const {
    for (int e = after + 1; e < static_cast<int>(solid.edges.size()); ++e) {
      const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
      if (edge.v1 == vertex || edge.v2 == vertex) return e;
    }
    return -1;
  }
  // Picks the first front face whose ring holds the vertex's first edge, so that callers can rely
  // on edgeAt(vertex) being part of the returned face. The reference points into solid and lasts
  // only as long as this cube.
  const Face& frontFaceAt(int vertex) const {
    const int e = edgeAt(vertex);
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
      const auto& ring = solid.faces[f].ring;
      if (front[f] && std::find(ring.begin(), ring.end(), e) != ring.end()) return solid.faces[f];
    }
    return solid.faces.front();
  }
};

// t is not limited to the range 0 to 1; 0 gives p and 1 gives q.
Vec2 between(Vec2 p, Vec2 q, double t) {
  return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

// Moved by d across the line from p to q.
Vec2 across(Vec2 at, Vec2 p, Vec2 q, double d) {
  // The shift is along the unit vector (-dy, dx) / len, so a positive d moves from (0, 0)-(1, 0)
  // towards larger y. The points p and q must differ, or the division is by zero.
  const double len = std::hypot(q.x - p.x, q.y - p.y);
  return {at.x - d * (q.y - p.y) / len, at.y + d * (q.x - p.x) / len};
}

}  // namespace

TEST(Outline, AGeneralViewOfACubeHasSixOutlineEdgesMissingTheNearAndFarCorners) {
  const TurnedCube cube;
  // Of the 12 edges, three meet at the near corner and three at the far one; the other six
  // separate a front face from a back face and form the outline, with six corners.
  EXPECT_EQ(std::count(cube.outline.edges.begin(), cube.outline.edges.end(), true), 6);
  EXPECT_EQ(std::count(cube.outline.vertices.begin(), cube.outline.vertices.end(), true), 6);
  EXPECT_FALSE(cube.outline.vertices[static_cast<std::size_t>(cube.nearest())]);
}

TEST(Outline, EveryEdgeOfAFaceSeenEdgeOnIsOnTheOutline) {
  Solid straight = cube();
  std::vector<bool> front;
  // The side faces have c = 0 and so count as front here, which leaves only the face with c = -1
  // behind.
  for (const Face& f : straight.faces) front.push_back(f.c >= 0);
  const Outline outline = findOutline(straight, front, tol);
  // Seen straight on, the four side faces are edge-on: every edge touches one.
  EXPECT_EQ(std::count(outline.edges.begin(), outline.edges.end(), true), 12);
}

TEST(ClassifyFace, HitCodesOnAFaceOfATurnedCube) {
  const TurnedCube cube;
  const int near = cube.nearest();
  const int inner = cube.edgeAt(near);
  // The ring turned to start with the inner edge, so that its corners are tried first.
  Face face = cube.frontFaceAt(near);
  std::rotate(face.ring.begin(), std::find(face.ring.begin(), face.ring.end(), inner),
              face.ring.end());
  const Edge& innerEdge = cube.solid.edges[static_cast<std::size_t>(inner)];
  const int far = innerEdge.v1 == near ? innerEdge.v2 : innerEdge.v1;
  // An outline edge of the face: one at the far end of the inner edge.
  int outer = -1;
  // Keeps the last outline edge in the ring; the -1 it starts from lets the assertion below stop
  // the test before it is used as an index.
  for (const EdgeRef ref : face.ring)
    if (cube.outline.edges[static_cast<std::size_t>(ref)]) outer = ref;
  ASSERT_GE(outer, 0);
  const Edge& outerEdge = cube.solid.edges[static_cast<std::size_t>(outer)];
  ASSERT_TRUE(cube.outline.vertices[static_cast<std::size_t>(far)]);

  Vec2 centre{};
  for (const EdgeRef ref : face.ring) {
    const Vec2 p = cube.at(cube.solid.edges[static_cast<std::size_t>(ref)].v1);
    // A mean of four edge ends, each weighted 1/4, falls within the convex face.
    centre = {centre.x + p.x / 4, centre.y + p.y / 4};
  }
  const Vec2 innerMid = between(cube.at(innerEdge.v1), cube.at(innerEdge.v2), 0.5);
  const Vec2 outerMid = between(cube.at(outerEdge.v1), cube.at(outerEdge.v2), 0.5);
  struct Row {
    const char* name;
    Vec2 position;
    Hit code;
    Vec2 snapped;
  };
  // Corners catch from farther away than edges. The corner rows lie 0.03 and 0.035 off and still
  // snap, while the edge rows lie only 0.01 off, because the edge band ends at half the tolerance,
  // 0.025. The inside and outside rows expect their position back unchanged.
  const Row rows[] = {
      {"inside", centre, Hit::inside, centre},
      {"near corner", {cube.at(near).x + 0.6 * tol, cube.at(near).y}, Hit::corner, cube.at(near)},
      {"outline corner",
       {cube.at(far).x, cube.at(far).y - 0.7 * tol},
       Hit::outlineCorner,
       cube.at(far)},
      {"inner edge", across(innerMid, cube.at(innerEdge.v1), cube.at(innerEdge.v2), 0.4 * tol / 2),
       Hit::edge, innerMid},
      {"outline edge",
       across(outerMid, cube.at(outerEdge.v1), cube.at(outerEdge.v2), -0.4 * tol / 2),
       Hit::outlineEdge, outerMid},
      {"outside", {0.95, -0.95}, Hit::outside, {0.95, -0.95}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FaceHit h = classifyFace(face, cube.solid, cube.outline, row.position, tol);
    EXPECT_EQ(h.code, row.code);
    EXPECT_NEAR(h.position.x, row.snapped.x, 1e-12);
    EXPECT_NEAR(h.position.y, row.snapped.y, 1e-12);
  }
  // A corner hit is exactly the corner's picture position, and names the corner.
  const FaceHit c = classifyFace(face, cube.solid, cube.outline,
                                 {cube.at(near).x, cube.at(near).y + 0.9 * tol}, tol);
  EXPECT_EQ(c.vertex, near);
  EXPECT_EQ(c.position.x, cube.at(near).x);
  EXPECT_EQ(c.position.y, cube.at(near).y);
}

TEST(ClassifyFace, AFaceOnTheOtherSideOfThePictureIsMissedAndABrokenRingHitsNothing) {
  const TurnedCube cube;
  const Face& face = cube.frontFaceAt(cube.nearest());
  Vec2 centre{};
  for (const EdgeRef ref : face.ring) {
    const Vec2 p = cube.at(cube.solid.edges[static_cast<std::size_t>(ref)].v1);
    centre = {centre.x + p.x / 4, centre.y + p.y / 4};
  }
  const Vec2 mirrored{-centre.x, -centre.y};
  EXPECT_EQ(classifyFace(face, cube.solid, cube.outline, mirrored, tol).code, Hit::outside);
  Face open = face;
  // Three of the four edges no longer close the ring. The centre lies inside the whole face, so a
  // miss here comes from the broken ring and not from the position.
  open.ring.pop_back();
  EXPECT_EQ(classifyFace(open, cube.solid, cube.outline, centre, tol).code, Hit::outside);
  EXPECT_EQ(classifyFace(Face{}, cube.solid, cube.outline, centre, tol).code, Hit::outside);
}

TEST(ClassifyFace, ACornerWinsOverAnEdgeThatPassesCloseByInTheSliverOfAFaceSeenNearlyEdgeOn) {
  // A thin quadrilateral: its first edge, from corner 0 to 1, passes within the edge band
  // of corner 2, which the walk only reaches later.
  Solid sliver;
  for (const Vec2 p : {Vec2{-0.4, 0}, Vec2{0.4, 0.012}, Vec2{0.3, 0.02}, Vec2{-0.3, 0.01}}) {
    Vertex v;
    v.sx = p.x;
    v.sy = p.y;
    sliver.vertices.push_back(v);
  }
  sliver.edges = {{0, 1, EdgeKind::seen, 0},
                  {1, 2, EdgeKind::seen, 0},
                  {2, 3, EdgeKind::seen, 0},
                  {3, 0, EdgeKind::seen, 0}};
  const Face face{0, 0, 1, 1, {0, 1, 2, 3}};
  // With every edge and corner marked as outline, a corner hit must be reported as outlineCorner.
  const Outline outline{std::vector<bool>(4, true), std::vector<bool>(4, true)};
  const Vec2 corner{0.3, 0.02};
  struct Row {
    const char* name;
    Vec2 position;
  };
  // The second position is about 0.011 from corner 2 but only about 0.004 from the first edge.
  // Both are within reach, so the nearer edge must not win, nor may the walk stop at it before
  // trying the later corner.
  const Row rows[] = {{"at the corner", corner}, {"beside it", {0.31, 0.015}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FaceHit h = classifyFace(face, sliver, outline, row.position, tol);
    EXPECT_EQ(h.code, Hit::outlineCorner);
    EXPECT_EQ(h.vertex, 2);
    EXPECT_EQ(h.position.x, corner.x);
    EXPECT_EQ(h.position.y, corner.y);
  }
}

TEST(EdgeHit, DivisionPointsSnapOnOutlineEdgesInTheOrderTheDigitsWereChosen) {
  const Vec2 a{-0.5, -0.2}, b{0.3, 0.4};
  struct Row {
    const char* name;
    double t;  // where along the edge the position lies
    bool onOutline;
    const char* digits;
    Hit code;
    double snappedT;
  };
  // Digit n divides the edge into n + 1 parts: 1 gives the half, 2 the thirds, 3 the quarters. The
  // edge has length 1, so differences in t are picture distances: 0.36 is 0.027 from 1/3 and
  // snaps, while 0.4 is 0.1 from the half and stays. At 0.52 no third is near, so the second digit
  // supplies the half.
  const Row rows[] = {
      {"a third", 0.36, true, "2 1", Hit::outlineEdge, 1.0 / 3},
      {"the half from the second digit", 0.52, true, "2 1", Hit::outlineEdge, 0.5},
      {"the first digit wins", 0.49, true, "3 1", Hit::outlineEdge, 0.5},
      {"a quarter", 0.23, true, "3", Hit::outlineEdge, 0.25},
      {"no division point near", 0.4, true, "3", Hit::outlineEdge, 0.4},
      {"inner edges keep the foot", 0.26, false, "3", Hit::edge, 0.26},
      {"no digits", 0.26, true, "", Hit::outlineEdge, 0.26},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The 0.01 offset is perpendicular to the edge, so the foot stays at t and the test also sees
    // the position being brought back onto the line.
    Vec2 position = across(between(a, b, row.t), a, b, 0.01);
    EXPECT_EQ(edgeHit(a, b, row.onOutline, row.digits, position, tol), row.code);
    const Vec2 expected = between(a, b, row.snappedT);
    EXPECT_NEAR(position.x, expected.x, 1e-12);
    EXPECT_NEAR(position.y, expected.y, 1e-12);
  }
}

TEST(EdgeHit, MissesBeyondTheEndsBeyondTheBandAndOnAZeroLengthEdge) {
  const Vec2 a{0, 0}, b{0.5, 0};
  struct Row {
    const char* name;
    Vec2 from, to, position;
  };
  // The first row is just 0.001 off the line, but its foot at 0.55 is past the end at 0.5. The
  // second lies at exactly 0.025, which shows that the band excludes its limit. The last sits on
  // the point itself and still misses, as the edge has no direction.
  const Row rows[] = {
      {"beyond an end", a, b, {0.55, 0.001}},
      {"half the tolerance away", a, b, {0.2, 0.5 * tol}},
      {"zero length", a, a, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vec2 position = row.position;
    EXPECT_EQ(edgeHit(row.from, row.to, true, "", position, tol), Hit::outside);
    // A miss must leave the position as it was, hence the exact comparison.
    EXPECT_EQ(position.x, row.position.x);
    EXPECT_EQ(position.y, row.position.y);
  }
  // Just inside the band on the far side: moved onto the edge.
  Vec2 below{0.2, -0.49 * tol};
  EXPECT_EQ(edgeHit(a, b, false, "", below, tol), Hit::edge);
  EXPECT_EQ(below.y, 0);
}

TEST(PointOnFace, ThePictureOfAPointOfTheFaceGivesThePointBack) {
  const Solid solid = turned(cube(), 0.5, 0.7);
  const Face& face = solid.faces[2];
  const Vertex inFace = [&] {
    const std::vector<Vertex> corners = faceCorners(solid, face);
    // The weights add up to 1, which keeps the point in the face's plane, inside the triangle of
    // its first three corners.
    return point(0.5 * corners[0].x + 0.3 * corners[1].x + 0.2 * corners[2].x,
                 0.5 * corners[0].y + 0.3 * corners[1].y + 0.2 * corners[2].y,
                 0.5 * corners[0].z + 0.3 * corners[1].z + 0.2 * corners[2].z);
  }();
  const double shape = 1.15;
  const double m = 16;
  struct Row {
    const char* name;
    bool central;
    double eyeX;
    Vec2 picture;
  };
  const double depth = m - inFace.z;
  const double e = 0.2;
  // In central projection a point is enlarged by m / depth, which is 1 at z = 0. For stereo, x is
  // measured from the shifted eye and the shift is added back afterwards, so points at z = 0 fall
  // in the same place in both images. The shape factor stretches y alone.
  const Row rows[] = {
      {"parallel", false, 0, {scale * inFace.x, scale * shape * inFace.y}},
      {"central", true, 0, {scale * m * inFace.x / depth, scale * shape * m * inFace.y / depth}},
      {"stereo, first image",
       true,
       e,
       {scale * m * (inFace.x - e) / depth + scale * e, scale * shape * m * inFace.y / depth}},
      {"stereo, second image",
       true,
       -e,
       {scale * m * (inFace.x + e) / depth - scale * e, scale * shape * m * inFace.y / depth}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto p = pointOnFace(face, row.picture, {scale, shape, row.central, m, row.eyeX});
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, inFace.x, 1e-12);
    EXPECT_NEAR(p->y, inFace.y, 1e-12);
    EXPECT_NEAR(p->z, inFace.z, 1e-12);
    EXPECT_EQ(p->sx, row.picture.x);
    EXPECT_EQ(p->sy, row.picture.y);
  }
}

TEST(DivisionPoints, TheDrawnDivisionPointIsThePictureOfThePointDividingTheEdgeInSpace) {
  // An edge running away from the eye at z = 16: in central projection its midpoint in
  // space is drawn nearer to its far end than the middle of the drawn line.
  const double m = 16;
  const Vertex p = point(-1, -1, 2), q = point(1, 0.5, -3);
  const auto picture = [&](const Vertex& v) {
    return Vec2{scale * m * v.x / (m - v.z), scale * m * v.y / (m - v.z)};
  };
  // The weights are the distances of the ends from the eye along z, 14 and 19. At f = 0.5 the
  // drawn point lies 19 / (14 + 19), about 0.576, of the way along the drawn line.
  const DrawnEdge drawn{picture(p), picture(q), m - p.z, m - q.z};
  for (const double f : {0.25, 0.5, 2.0 / 3}) {
    SCOPED_TRACE(f);
    const Vec2 expected =
        picture(point(p.x + f * (q.x - p.x), p.y + f * (q.y - p.y), p.z + f * (q.z - p.z)));
    const Vec2 at = divisionPicture(drawn, f);
    EXPECT_NEAR(at.x, expected.x, 1e-12);
    EXPECT_NEAR(at.y, expected.y, 1e-12);
  }
  const Vec2 mid = divisionPicture(drawn, 0.5);
  // A position just beside the drawn midpoint snaps to it and names the fraction; the
  // middle of the drawn line is too far off for a small tolerance.
  Vec2 near{mid.x + 0.002, mid.y};
  EXPECT_EQ(snapToDivision(drawn, "1", near, 0.01), 0.5);
  EXPECT_EQ(near.x, mid.x);
  EXPECT_EQ(near.y, mid.y);
  Vec2 halfway{(drawn.a.x + drawn.b.x) / 2, (drawn.a.y + drawn.b.y) / 2};
  // The middle of the line is about 0.077 from the drawn midpoint, well beyond 0.01. The result 0
  // means that nothing was snapped; it cannot be mistaken for a division point, as those lie
  // strictly between the ends.
  EXPECT_EQ(snapToDivision(drawn, "1", halfway, 0.01), 0);
  // In parallel projection (weights 1) the division points divide the drawn line.
  Vec2 flat{0.52, 0};
  EXPECT_EQ(snapToDivision({{0, 0}, {1, 0}}, "3 1", flat, tol), 0.5);
  EXPECT_EQ(flat.x, 0.5);
}

TEST(PointOnFace, AFaceSeenEdgeOnNamesNoDepth) {
  const Face side{1, 0, 0, 1, {}};
  // The position x = 0.4 is exactly where the plane x = 1 is drawn, yet every z on that line of
  // sight fits, so there is no point to return.
  EXPECT_FALSE(pointOnFace(side, {0.4, 0.1}, {scale, 1, false, 16}).has_value());
  // In central projection a plane through the eye is seen edge-on.
  const Face throughEye{0, 0.6, 0.8, 0.8 * 16, {}};
  EXPECT_FALSE(pointOnFace(throughEye, {0.1, 0.1}, {scale, 1, true, 16}).has_value());
}

TEST(AlignWithFaceEdge, ASecondPointNearlyParallelToAnEdgeIsMadeExactlyParallel) {
  const Solid solid = cube();
  const Vertex p = point(-1, -0.5, 1);
  struct Row {
    const char* name;
    Vertex q;
    bool moved;
    Vertex expected;
  };
  // In the first row q is 0.01 off over a length of 2 and takes the y of p, which stays fixed. The
  // second rises by 0.8 over the same length, too steep for any edge. In the third, p lies on x =
  // -1 and z = 1 but q on x = 1 and z = -1.
  const Row rows[] = {
      {"across the face", point(1, -0.49, 1), true, point(1, -0.5, 1)},
      {"no edge runs that way", point(1, 0.3, 1), false, point(1, 0.3, 1)},
      {"no common face", point(1, 0.2, -1), false, point(1, 0.2, -1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vertex q = row.q;
    EXPECT_EQ(alignWithFaceEdge(p, q, solid, tol), row.moved);
    EXPECT_NEAR(q.x, row.expected.x, 1e-12);
    EXPECT_NEAR(q.y, row.expected.y, 1e-12);
    EXPECT_NEAR(q.z, row.expected.z, 1e-12);
  }
}

TEST(DivisionDigits, ChosenDigitsInOrderEachOnce) {
  std::string digits;
  digits = withDivisionDigit(digits, 3);
  EXPECT_EQ(digits, "3");
  digits = withDivisionDigit(digits, 1);
  EXPECT_EQ(digits, "3 1");
  // A digit already chosen returns the list unchanged and keeps its place, which matters because
  // earlier digits are tried first when snapping.
  EXPECT_EQ(withDivisionDigit(digits, 3), "3 1");
  EXPECT_EQ(withDivisionDigit(digits, 9), "3 1 9");
}

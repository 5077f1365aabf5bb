/*
 * Checks the visibility rules on small solids without a screen: which faces count as front, which
 * edge kinds follow from that, and which face holds a pair of points. Most tests build a ViewState
 * with viewOf, classify, and then read the kind of each edge and the projected sx.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/plane.h"
#include "geometry/section.h"
#include "test_solids.h"
#include "view/visibility.h"

namespace {

constexpr double tolerance = 0.05;

ViewState viewOf(bool central, bool massiv) {
  ViewState view;
  view.centralView = central;
  view.massive = massiv;
  return view;
}

}  // namespace

TEST(Visibility, EdgeOnFacesAreInFrontInParallelAndBehindInCentral) {
  // Parallel: a face with c = 0. Central: a face whose plane holds the eye (0, 0, 16).
  Solid sideways;
  sideways.vertices = {point(1, -1, 0), point(1, 1, 0)};
  sideways.edges = {Edge{0, 1, EdgeKind::unclassified, 1}};
  sideways.faces = {Face{1, 0, 0, 1, {0}}};
  Solid throughEye;
  // Both points and the eye satisfy 0.6y + 0.8z = 12.8, as 0.8 * 16 = 12.8. Multiplying by 16 is
  // exact in binary, so rounding cannot push the eye off the plane.
  throughEye.vertices = {point(0, 0, 16), point(1, 0, 16)};
  throughEye.edges = {Edge{0, 1, EdgeKind::unclassified, 1}};
  throughEye.faces = {Face{0, 0.6, 0.8, 12.8, {0}}};

  EXPECT_TRUE(isFrontFace(sideways.faces[0], sideways, viewOf(false, false)));
  EXPECT_FALSE(isFrontFace(throughEye.faces[0], throughEye, viewOf(true, false)));
  ViewState stereo = viewOf(true, false);
  stereo.stereoView = true;
  EXPECT_FALSE(isFrontFace(throughEye.faces[0], throughEye, stereo));
}

// The eye is on the positive z side, so the corner with the smallest z is the far one. Its three
// edges must get the hidden kind for the view and the other nine must be seen.
TEST(Visibility, OnlyTheEdgesAtTheFarCornerAreHidden) {
  for (const bool central : {false, true}) {
    for (const bool massiv : {false, true}) {
      SCOPED_TRACE((central ? "central" : "parallel") + std::string(massiv ? ", Massiv" : ""));
      Solid solid = turned(cube(), 0.5, 0.7);
      const ViewState view = viewOf(central, massiv);
      classifySolidEdges(solid, view);
      const auto far =
          std::min_element(solid.vertices.begin(), solid.vertices.end(),
                           [](const Vertex& p, const Vertex& q) { return p.z < q.z; }) -
          solid.vertices.begin();
      for (const Edge& edge : solid.edges) {
        const bool atFar = edge.v1 == far || edge.v2 == far;
        EXPECT_EQ(edge.kind, atFar ? hiddenEdgeKind(view) : EdgeKind::seen);
      }
      // Parallel scales x by 0.4; central also multiplies by 16 / (16 - z). For x = 1, z = 1 that
      // is 0.4 against about 0.427, and at z = 0 the two agree.
      EXPECT_DOUBLE_EQ(solid.vertices[0].sx,
                       central ? 0.4 * 16 * solid.vertices[0].x / (16 - solid.vertices[0].z)
                               : 0.4 * solid.vertices[0].x);
    }
  }
}

TEST(Visibility, ASectionSideInAFrontFaceIsSeenEvenWhenThePolygonTurnsAway) {
  const Solid solid = cube();
  for (const bool massiv : {false, true}) {
    SCOPED_TRACE(massiv ? "Massiv" : "transparent");
    // The triangle cutting off the corner (1, 1, -1): its normal points away from the eye.
    Solid section;
    // The plane x + y - z = 2 meets the cube's edges at (0, 1, -1), (1, 0, -1) and (1, 1, 0). Two
    // sides lie in the faces x = 1 and y = 1, which are edge-on and so count as front in parallel;
    // the third lies in z = -1.
    section.faces.push_back(Face{1, 1, -1, 2, {}});
    normalizePlane(section.faces.front());
    ASSERT_TRUE(computeSection(section, solid, tolerance));
    ASSERT_LT(section.faces.front().c, 0);
    const ViewState view = viewOf(false, massiv);
    classifySectionSides(section, solid, view, tolerance);
    ASSERT_EQ(section.edges.size(), 3u);
    for (const Edge& side : section.edges) {
      const Vertex& p = section.vertices[side.v1];
      const Vertex& q = section.vertices[side.v2];
      // Only the side in the back face z = -1 is hidden.
      const bool inBackFace = p.z == -1 && q.z == -1;
      EXPECT_EQ(side.kind, inBackFace ? (massiv ? EdgeKind::notDrawn : EdgeKind::sectionSide)
                                      : EdgeKind::seen);
      EXPECT_DOUBLE_EQ(p.sx, 0.4 * p.x);
    }
    // Overrides the classification, so even a side marked notDrawn becomes seen.
    showAllSectionSides(section);
    for (const Edge& side : section.edges) EXPECT_EQ(side.kind, EdgeKind::seen);
  }
}

TEST(Visibility, FaceThroughTwoPointsIsTheFirstFaceHoldingBoth) {
  const Solid solid = cube();
  // The second point is 0.005 off the plane z = 1 and is still accepted, while 0.02 off is refused
  // at the end of this test. The effective bound is therefore tighter than the 0.05 passed in.
  const Face* top = faceThrough(point(1, 1, 1), point(-1, 0.3, 1.005), solid, tolerance);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->c, 1);
  // A corner lies in three faces; the first of them in list order is found.
  const Face* first = faceThrough(point(1, 1, 1), point(1, 1, 1), solid, tolerance);
  const auto expected = std::find_if(solid.faces.begin(), solid.faces.end(), [](const Face& f) {
    return std::abs(f.a + f.b + f.c - f.d) < 1e-12;
  });
  // Compares addresses: the result points into solid.faces, so it is valid only while that vector
  // is alive and unchanged.
  EXPECT_EQ(first, &*expected);
  EXPECT_EQ(faceThrough(point(1, 1, 1), point(-1, -1, -1), solid, tolerance), nullptr);
  EXPECT_EQ(faceThrough(point(1, 1, 1), point(-1, 0.3, 1.02), solid, tolerance), nullptr);
}

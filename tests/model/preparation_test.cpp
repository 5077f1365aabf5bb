// The preparation: centring, scaling to 2.5, face reconstruction and the Euler check.
#include "model/preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "model/face_plane.h"
#include "model/face_reconstruction.h"
#include "model/fig_file.h"
#include "model/lists.h"
#include "model/work_file.h"
#include "solid_checks.h"
#include "sphere_hull.h"

namespace {

// A .fig text for the corners and the 1-based edge pairs.
std::string figText(const std::vector<std::array<double, 3>>& corners,
                    const std::vector<std::pair<int, int>>& edges) {
  // std::to_string writes six decimals, so cosines and sines reach the reader rounded: cos(2 * pi
  // / 14) becomes 0.900969. Solids built from them are therefore checked to 1e-5, while boxes and
  // other corners with short decimals can be checked to 1e-9.
  std::string text = std::to_string(corners.size()) + "\n";
  for (const auto& [x, y, z] : corners) {
    text += "P " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
  }
  text += std::to_string(edges.size()) + "\n";
  for (const auto& [first, second] : edges) {
    text += std::to_string(first) + " " + std::to_string(second) + "\n";
  }
  return text;
}

// These positions fit the order of boxCorners: 1 to 4 go round the low y side, 5 to 8 round the
// high y side, and the last four edges join the two. Changing the order in either place breaks the
// other.
const std::vector<std::pair<int, int>> cubeEdges{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7},
                                                 {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};

std::vector<std::array<double, 3>> boxCorners(std::array<double, 3> low,
                                              std::array<double, 3> high) {
  const auto [x0, y0, z0] = low;
  const auto [x1, y1, z1] = high;
  return {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1},
          {x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}};
}

// An upright n-sided prism: the bottom ring of corners, then the top ring.
std::string prismText(int sides) {
  std::vector<std::array<double, 3>> corners;
  std::vector<std::pair<int, int>> edges;
  for (int level = 0; level < 2; ++level) {
    for (int k = 0; k < sides; ++k) {
      const double angle = 2 * std::acos(-1.0) * k / sides;
      corners.push_back({std::cos(angle), level * 1.5 - 0.75, std::sin(angle)});
      // The remainder closes each ring: with 14 sides the last corner of the top ring, k = 13 and
      // level = 1, joins 28 to 15. Two rings and the uprights make 3n edges, and the faces number
      // n + 2.
      edges.push_back({level * sides + k + 1, level * sides + (k + 1) % sides + 1});
    }
  }
  for (int k = 1; k <= sides; ++k) edges.push_back({k, k + sides});
  return figText(corners, edges);
}

TEST(Preparation, CubeAnywhereGivesSixSquaresAtDistanceOneAndAQuarter) {
  for (const auto& [low, high] :
       {std::pair{std::array{-1.0, -1.0, -1.0}, std::array{1.0, 1.0, 1.0}},
        std::pair{std::array{50.0, -90.0, 10.0}, std::array{54.0, -86.0, 14.0}}}) {
    SCOPED_TRACE("cube from x = " + std::to_string(low[0]));
    Solid cube;
    ASSERT_TRUE(readFigText(figText(boxCorners(low, high), cubeEdges), cube, 0.05, nullptr));
    ASSERT_EQ(cube.faces.size(), 6u);
    std::vector<std::array<double, 3>> normals;
    for (const Face& face : cube.faces) {
      EXPECT_EQ(face.ring.size(), 4u);
      EXPECT_NEAR(face.d, 1.25, 1e-12);
      normals.push_back({std::round(face.a), std::round(face.b), std::round(face.c)});
    }
    std::sort(normals.begin(), normals.end());
    EXPECT_EQ(normals, (std::vector<std::array<double, 3>>{
                           {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
    expectPreparedFaces(cube, 1e-9);
  }
}

TEST(Preparation, TetrahedronGivesFourTriangles) {
  Solid tetra;
  ASSERT_TRUE(readFigText(figText({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
                                  {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}),
                          tetra, 0.05, nullptr));
  ASSERT_EQ(tetra.faces.size(), 4u);
  for (const Face& face : tetra.faces) EXPECT_EQ(face.ring.size(), 3u);
  expectClosed(tetra);
  expectPreparedFaces(tetra, 1e-9);
}

// A pyramid over a regular n-gon: the base corners, then the apex.
std::string pyramidText(int sides) {
  std::vector<std::array<double, 3>> corners;
  std::vector<std::pair<int, int>> edges;
  for (int k = 0; k < sides; ++k) {
    const double angle = 2 * std::acos(-1.0) * k / sides;
    corners.push_back({std::cos(angle), 0, std::sin(angle)});
    // The base ring wraps as in the prism, and the apex is added after the loop, so its 1-based
    // position is sides + 1. That gives 2n edges and n + 1 faces: 120 and 61 for 60 sides.
    edges.push_back({k + 1, (k + 1) % sides + 1});
    edges.push_back({k + 1, sides + 1});
  }
  corners.push_back({0, 2, 0});
  return figText(corners, edges);
}

TEST(Preparation, SolidsBeyondFortyEdgesLoad) {
  struct Row {
    std::string name, text;
    std::size_t edges, faces;
  };
  const Row rows[] = {
      {"14-sided prism", prismText(14), 42, 16},
      {"40-sided prism", prismText(40), 120, 42},
      {"pyramid over a 60-gon", pyramidText(60), 120, 61},
  };
  for (const Row& row : rows) {
    for (double tolerance : {0.05, 0.01}) {
      SCOPED_TRACE(row.name + " tolerance " + std::to_string(tolerance));
      Solid solid;
      ASSERT_TRUE(readFigText(row.text, solid, tolerance, nullptr));
      EXPECT_EQ(solid.edges.size(), row.edges);
      EXPECT_EQ(solid.faces.size(), row.faces);
      expectPreparedFaces(solid, 1e-5);
    }
  }
}

// The corners of an upright L-shaped prism, and its edges: not convex at the inner edge
// (corners 4 and 10).
const std::vector<std::array<double, 3>> lCorners{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0},
                                                  {1, 2, 0}, {0, 2, 0}, {0, 0, 1}, {2, 0, 1},
                                                  {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}};
const std::vector<std::pair<int, int>> lEdges{{1, 2}, {2, 3}, {3, 4},  {4, 5},   {5, 6},   {6, 1},
                                              {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 7},
                                              {1, 7}, {2, 8}, {3, 9},  {4, 10},  {5, 11},  {6, 12}};

// A cube whose top face has a dent: its middle corner lies below the face, joined to the
// four top corners. Every face traces flat and V - E + F is 2, yet top corner 6 lies
// outside the plane of the dent's face beside it.
std::string dentedCube() {
  std::vector<std::array<double, 3>> corners = boxCorners({-1, -1, -1}, {1, 1, 1});
  corners.push_back({0, 0.5, 0});
  std::vector<std::pair<int, int>> edges = cubeEdges;
  for (int top : {5, 6, 7, 8}) edges.push_back({top, 9});
  return figText(corners, edges);
}

// Each with the reason it gives, as the prompt and standard error say it.
TEST(Preparation, CornersAndEdgesThatCloseIntoNoConvexPolyhedronFailWithTheirReason) {
  std::vector<std::pair<int, int>> missingOne = cubeEdges;
  missingOne.erase(missingOne.begin() + 5);
  const std::vector<std::pair<int, int>> tetraEdges{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  struct Row {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Row rows[] = {
      {"cube without one edge", figText(boxCorners({-1, -1, -1}, {1, 1, 1}), missingOne),
       "Fläche nicht eben (Kante fehlt?)"},
      {"corner at the centroid",
       figText({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {0, 0, 0}},
               {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {1, 5}}),
       "nicht konvex bei Ecke 5"},
      {"corner without an edge",
       figText({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {0, 0, 3}}, tetraEdges),
       "Ecke 5 ohne Kante"},
      {"flat square",
       figText({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}, {{1, 3}, {3, 2}, {2, 4}, {4, 1}}),
       "alle Ecken in einer Ebene"},
      {"corners on a line", figText({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, tetraEdges),
       "alle Ecken auf einer Geraden"},
      {"all corners coinciding", figText({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, tetraEdges),
       "Ecken doppelt (1, 2)"},
      {"a corner twice",
       figText({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, -1}},
               {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}, {5, 1}}),
       "Ecken doppelt (2, 5)"},
      {"three corners", figText({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}}, {{1, 2}, {2, 3}, {3, 1}}),
       "zu wenige Ecken"},
      {"L-shaped prism", figText(lCorners, lEdges), "nicht konvex bei Ecke 4"},
      {"cube with a dent", dentedCube(), "nicht konvex bei Ecke 6"},
      {"cube with both diagonals of a face",
       figText(boxCorners({-1, -1, -1}, {1, 1, 1}),
               [] {
                 std::vector<std::pair<int, int>> edges = cubeEdges;
                 edges.insert(edges.end(), {{1, 3}, {2, 4}});
                 return edges;
               }()),
       "Kanten 13 und 14 kreuzen sich"},
      // The inner corner, not the apex it is joined to, is the one to look at.
      {"pyramid with a corner inside",
       figText({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {2, 3, 2}, {2, 1, 2}},
               {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 6}, {1, 6}}),
       "nicht konvex bei Ecke 6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid solid;
    ReadFault fault;
    EXPECT_FALSE(readFigText(row.text, solid, 0.05, nullptr, &fault));
    EXPECT_TRUE(solid.vertices.empty() && solid.edges.empty() && solid.faces.empty());
    EXPECT_EQ(faultText(fault, " "), row.reason);
  }
}

TEST(Preparation, EdgeListedTwiceTracesTheFacesButFailsEuler) {
  // The second copy of the edge has the same angle at both corners as the first and is left
  // out of every ring: 8 - 13 + 6 is not 2.
  Solid cube;
  for (const auto& [x, y, z] : boxCorners({-1, -1, -1}, {1, 1, 1}))
    cube.vertices.push_back({x, y, z});
  for (const auto& [p, q] : cubeEdges)
    cube.edges.push_back({p - 1, q - 1, EdgeKind::unclassified, 1});
  cube.edges.push_back(cube.edges[4]);
  Solid copy;
  copySolid(copy, cube, Copy::whole);
  centreSolid(copy);
  ASSERT_TRUE(scaleSolid(copy));
  EXPECT_EQ(reconstructFaces(copy, 0.05), 6);
  ReadFault fault;
  EXPECT_FALSE(prepareFigSolid(cube, 0.05, nullptr, &fault));
  EXPECT_EQ(faultText(fault, " "), "E-K+F = 1 statt 2");
}

TEST(Preparation, WarpedFaceLoadsWithTheDefaultToleranceButNotTheFineOne) {
  std::vector<std::array<double, 3>> corners = boxCorners({-1, -1, -1}, {1, 1, 1});
  corners[6][1] += 0.024;  // one top corner raised: its faces are off by about 0.03
  const std::string text = figText(corners, cubeEdges);
  Solid solid;
  EXPECT_TRUE(readFigText(text, solid, 0.05, nullptr));
  EXPECT_EQ(solid.faces.size(), 6u);
  EXPECT_FALSE(readFigText(text, solid, 0.01, nullptr));
}

TEST(Preparation, NeighbourNearlyStraightAheadKeepsItsTangentPosition) {
  // The apex (last, so it writes its neighbours' tangent coordinates last) lies exactly on
  // the z axis after centring; the third and fourth corners are 0.0375 off the tangent v
  // axis after scaling, within either tolerance or not: their angle is their own.
  const std::string text =
      figText({{1, 0, 0}, {-1, 0, 0}, {0.03, 1, 0}, {-0.03, -1, 0}, {0, 0, 2}},
              {{1, 3}, {3, 2}, {2, 4}, {4, 1}, {1, 5}, {2, 5}, {3, 5}, {4, 5}});
  for (double tolerance : {0.05, 0.01}) {
    SCOPED_TRACE("tolerance " + std::to_string(tolerance));
    Solid pyramid;
    ASSERT_TRUE(readFigText(text, pyramid, tolerance, nullptr));
    EXPECT_NEAR(pyramid.vertices[2].sx, 0.0375, 1e-12);
    EXPECT_NEAR(pyramid.vertices[3].sx, -0.0375, 1e-12);
    EXPECT_NEAR(pyramid.vertices[2].sy, -1.25, 1e-12);
    expectPreparedFaces(pyramid, 1e-9);
  }
}

// Prisms and pyramids (cones) of up to 256 sides, whose corners have neighbours within the
// tolerance of straight ahead and whose side faces are narrower than it, and the convex
// hulls of up to 2,000 random points on a sphere computed by Qhull.
TEST(Preparation, SolidsOfManyFacesLoadClosedWithOutwardFaces) {
  for (int sides = 3; sides <= 256; ++sides) {
    for (const auto& [kind, text, faces] : {std::tuple{"prism", prismText(sides), sides + 2},
                                            std::tuple{"pyramid", pyramidText(sides), sides + 1}}) {
      SCOPED_TRACE(std::string(kind) + " of " + std::to_string(sides) + " sides");
      Solid solid;
      ASSERT_TRUE(readFigText(text, solid, 0.05, nullptr));
      EXPECT_EQ(solid.faces.size(), static_cast<std::size_t>(faces));
      expectClosed(solid);
      expectPreparedFaces(solid, 1e-5);
    }
  }
  for (int corners : {4, 5, 12, 60, 300, 1000, 2000}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE("hull of " + std::to_string(corners) + " points, seed " + std::to_string(seed));
      Hull hull = convexHull(randomSpherePoints(corners, seed));
      for (double tolerance : {0.05, 0.01}) {
        Solid solid;
        copySolid(solid, hull.figure, Copy::whole);
        ASSERT_TRUE(prepareFigSolid(solid, tolerance, nullptr)) << "tolerance " << tolerance;
        EXPECT_EQ(solid.faces.size(), static_cast<std::size_t>(hull.facets));
        expectClosed(solid);
        expectPreparedFaces(solid, 1e-9);
      }
    }
  }
}

// A prism of 5,000 sides is as convex as one of 5: its side faces, 0.0016 wide and 1.875
// high, are narrow, not collinear.
TEST(Preparation, PrismOfFiveThousandSidesLoads) {
  Solid solid;
  ASSERT_TRUE(readFigText(prismText(5000), solid, 0.05, nullptr));
  EXPECT_EQ(solid.faces.size(), 5002u);
  expectPreparedFaces(solid, 1e-5);
}

TEST(Preparation, ScalesTheLargestExtentToExactlyTwoAndAHalf) {
  Solid box;
  ASSERT_TRUE(readFigText(figText(boxCorners({-100, -30, 5}, {100, 70, 60}), cubeEdges), box, 0.05,
                          nullptr));
  const auto extent = [&](double Vertex::*axis) {
    const auto [low, high] =
        std::minmax_element(box.vertices.begin(), box.vertices.end(),
                            [&](const Vertex& p, const Vertex& q) { return p.*axis < q.*axis; });
    return (*high).*axis - (*low).*axis;
  };
  EXPECT_DOUBLE_EQ(extent(&Vertex::x), 2.5);
  EXPECT_DOUBLE_EQ(extent(&Vertex::y), 1.25);
  EXPECT_DOUBLE_EQ(extent(&Vertex::z), 2.5 * 55 / 200);
}

TEST(CentreSolid, LeavesACentredSolidAloneAndReorientsPlanesOfAMovedOne) {
  Solid cube;
  ASSERT_TRUE(
      readFigText(figText(boxCorners({-1, -1, -1}, {1, 1, 1}), cubeEdges), cube, 0.05, nullptr));
  Solid centred;
  copySolid(centred, cube, Copy::whole);
  centreSolid(centred);
  EXPECT_EQ(workFileText(centred, {}, false), workFileText(cube, {}, false));
  for (Vertex& v : centred.vertices) v.x += 3;
  Face& first = centred.faces.front();
  first = {-first.a, -first.b, -first.c, -first.d, first.ring};
  centreSolid(centred);
  for (std::size_t i = 0; i < cube.vertices.size(); ++i) {
    EXPECT_EQ(centred.vertices[i].x, cube.vertices[i].x);
  }
  EXPECT_EQ(std::tie(first.a, first.b, first.c, first.d),
            std::tie(cube.faces[0].a, cube.faces[0].b, cube.faces[0].c, cube.faces[0].d));
}

TEST(Preparation, ReportsItsProgressWordsOnLineEight) {
  std::vector<std::tuple<int, bool, std::string>> shown;
  const ProgressReporter record = [&](int line, bool show, std::string_view text) {
    shown.emplace_back(line, show, std::string(text));
  };
  Solid cube;
  ASSERT_TRUE(
      readFigText(figText(boxCorners({-1, -1, -1}, {1, 1, 1}), cubeEdges), cube, 0.05, record));
  EXPECT_EQ(shown, (std::vector<std::tuple<int, bool, std::string>>{{8, true, "Augenblick"},
                                                                    {8, false, "Augenblick"},
                                                                    {8, true, "Maßstab"},
                                                                    {8, false, "Maßstab"},
                                                                    {8, true, "berechnen..."},
                                                                    {8, false, "berechnen..."}}));
  shown.clear();
  EXPECT_FALSE(readFigFile("/nonexistent/cube.fig", cube, 0.05, record));
  EXPECT_EQ(shown, (std::vector<std::tuple<int, bool, std::string>>{{8, true, "Augenblick"}}))
      << "Augenblick stays until the caller clears the prompt area";
}

// Corners: A, B on a line with M, then C and D: a square face whose first two ring edges
// are collinear.
struct FaceFixture {
  Solid solid{{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}},
              {{0, 1, EdgeKind::unclassified, 1},
               {1, 2, EdgeKind::unclassified, 1},
               {2, 3, EdgeKind::unclassified, 1},
               {3, 4, EdgeKind::unclassified, 1},
               {4, 0, EdgeKind::unclassified, 1}},
              {}};
};

TEST(TracedFacePlane, TakesAnotherCornerWhenTheFirstThreeAreCollinear) {
  FaceFixture fixture;
  Face face{0, 0, 0, 0, {0, 1, 2, 3, 4}};
  // Corners 0, 1 and 2 lie on y = 0, so their cross product is zero and gives no normal. A corner
  // off that line, such as (2, 2, 1), is needed to find the normal (0, 0, 1) and the distance 1.
  ASSERT_TRUE(tracedFacePlane(fixture.solid, face, 0.05));
  EXPECT_EQ(std::tie(face.a, face.b, face.c, face.d), std::make_tuple(0.0, 0.0, 1.0, 1.0));
}

// A face whose corners lie within the tolerance of one line has a plane when it has an
// area, however narrow: a corner 0.01 off the line of the others gives the plane z = 1; one
// 1e-13 off it lies on the line up to rounding and gives none.
TEST(TracedFacePlane, FailsWhenAllCornersAreCollinearOrOneIsOffThePlane) {
  Face face{0, 0, 0, 0, {0, 1, 2, 3, 4}};
  for (const double off : {0.01, 1e-13}) {
    SCOPED_TRACE(off);
    FaceFixture narrow;
    narrow.solid.vertices[3] = {3, off, 1};
    narrow.solid.vertices[4] = {4, 0, 1};
    EXPECT_EQ(tracedFacePlane(narrow.solid, face, 0.05), off > 1e-6);
    if (off > 1e-6) {
      EXPECT_NEAR(std::abs(face.c), 1, 1e-12);
    }
  }
  FaceFixture warped;
  warped.solid.vertices[4].z = 1.05;
  EXPECT_FALSE(tracedFacePlane(warped.solid, face, 0.05));
}

TEST(Preparation, CornersInTheMiddleOfEdgesLoad) {
  // A cube whose four top edges each have a corner at their middle: the top is an octagon
  // with collinear corners, the sides are pentagons.
  std::vector<std::array<double, 3>> corners = boxCorners({-1, -1, -1}, {1, 1, 1});
  corners.insert(corners.end(), {{0, 1, -1}, {1, 1, 0}, {0, 1, 1}, {-1, 1, 0}});
  const std::vector<std::pair<int, int>> edges{{1, 2},  {2, 3},  {3, 4},  {4, 1},  {5, 9},  {9, 6},
                                               {6, 10}, {10, 7}, {7, 11}, {11, 8}, {8, 12}, {12, 5},
                                               {1, 5},  {2, 6},  {3, 7},  {4, 8}};
  Solid solid;
  ASSERT_TRUE(readFigText(figText(corners, edges), solid, 0.05, nullptr));
  EXPECT_EQ(solid.faces.size(), 6u);
  expectPreparedFaces(solid, 1e-9);
}

}  // namespace

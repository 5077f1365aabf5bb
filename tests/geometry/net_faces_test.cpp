// The pure pieces of a solid's net: the breadth-first face tree, the face polygons with
// the cut's trace and their letters, the fold angle, the net that joins shared corners and
// edges, and the zoom bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "geometry/face_tree.h"
#include "geometry/net_faces.h"
#include "geometry/section.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;

bool shareAnEdge(const Face& f, const Face& g) {
  return std::ranges::any_of(f.ring, [&](EdgeRef e) { return std::ranges::count(g.ring, e) > 0; });
}

// A picture-only solid: vertices at the given positions, edges between consecutive pairs.
Solid pictureEdges(const std::vector<Vec2>& ends) {
  Solid solid;
  for (const Vec2& p : ends) {
    Vertex v;
    v.sx = p.x;
    v.sy = p.y;
    solid.vertices.push_back(v);
  }
  for (int i = 0; i + 1 < static_cast<int>(ends.size()); i += 2) {
    solid.edges.push_back(Edge{i, i + 1, EdgeKind::seen, 0});
  }
  return solid;
}

// A face polygon placed in the picture: corners at the positions, sides around it.
Solid placedPolygon(const std::vector<Vec2>& corners, EdgeKind kind) {
  Solid polygon;
  polygon.faces.push_back(Face{0, 0, -1, 1, {}});
  for (const Vec2& p : corners) {
    Vertex v;
    v.sx = p.x;
    v.sy = p.y;
    polygon.vertices.push_back(v);
  }
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) polygon.edges.push_back(Edge{i, (i + 1) % n, kind, 0});
  return polygon;
}

}  // namespace

// Every face once, breadth first: each face hangs on the earliest entry it borders, the
// children of one parent in face-list order, joined at the same edge in both rings; a
// solid of more than 50 faces is not cut short.
TEST(FaceTree, BreadthFirstOverEveryFace) {
  struct Row {
    const char* name;
    Solid solid;
  };
  const Row rows[] = {{"cube", cube()},
                      {"prism", prism()},
                      {"pyramid", pyramid()},
                      {"dodecahedron", dodecahedron()},
                      {"prism of 52 faces", regularPrism(50)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Solid& solid = row.solid;
    const std::vector<FaceTreeEntry> tree = buildFaceTree(solid);
    ASSERT_EQ(tree.size(), solid.faces.size());
    EXPECT_EQ(tree[0].face, 0);
    EXPECT_EQ(tree[0].parent, -1);
    std::vector<int> faces;
    for (std::size_t q = 0; q < tree.size(); ++q) faces.push_back(tree[q].face);
    std::ranges::sort(faces);
    EXPECT_TRUE(std::ranges::adjacent_find(faces) == faces.end());
    for (std::size_t q = 1; q < tree.size(); ++q) {
      const FaceTreeEntry& entry = tree[q];
      ASSERT_GE(entry.parent, 0);
      ASSERT_LT(entry.parent, static_cast<int>(q));
      EXPECT_GE(entry.parent, tree[q - 1].parent);
      if (entry.parent == tree[q - 1].parent) {
        EXPECT_GT(entry.face, tree[q - 1].face);
      }
      const Face& child = solid.faces[static_cast<std::size_t>(entry.face)];
      const Face& parent = solid.faces[static_cast<std::size_t>(tree[entry.parent].face)];
      EXPECT_EQ(parent.ring[entry.parentEdge], child.ring[entry.childEdge]);
      for (int earlier = 0; earlier < entry.parent; ++earlier) {
        EXPECT_FALSE(shareAnEdge(solid.faces[static_cast<std::size_t>(tree[earlier].face)], child))
            << "entry " << q << " also borders entry " << earlier;
      }
    }
  }
}

// The cube: the four sides hang on the middle face, the opposite face on the first side.
TEST(FaceTree, CubeOppositeFaceHangsOnTheFirstSide) {
  const std::vector<FaceTreeEntry> tree = buildFaceTree(cube());
  ASSERT_EQ(tree.size(), 6u);
  for (std::size_t q = 1; q <= 4; ++q) EXPECT_EQ(tree[q].parent, 0);
  EXPECT_EQ(tree[5].parent, 1);
}

// Directions as the picture shows them (y divided by the picture shape); a cosine that
// rounding carries past -1 or 1 still gives the half turn or no turn.
TEST(SignedEdgeAngle, SignAndRange) {
  const double pi = std::numbers::pi;
  struct Row {
    const char* name;
    Vec2 p0, p1, q0, q1;
    double shape, angle;
  };
  const Row rows[] = {
      {"quarter turn counter-clockwise", {0, 0}, {1, 0}, {0, 0}, {0, 2}, 1, pi / 2},
      {"quarter turn clockwise", {0, 0}, {1, 0}, {3, 3}, {3, 2}, 1, -pi / 2},
      {"picture shape undone", {0, 0}, {1, 0}, {0, 0}, {1, 2}, 2, pi / 4},
      {"antiparallel, cosine below -1", {0, 0}, {0.1, 0.1}, {0, 0}, {-0.01, -0.01}, 1, pi},
      {"parallel, cosine above 1", {0, 0}, {0.1, 0.1}, {0, 0}, {0.01, 0.01}, 1, 0},
      {"no length", {1, 1}, {1, 1}, {0, 0}, {1, 0}, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Solid p = pictureEdges({row.p0, row.p1});
    const Solid q = pictureEdges({row.q0, row.q1});
    EXPECT_NEAR(std::abs(signedEdgeAngle(p, p.edges[0], q, q.edges[0], row.shape)),
                std::abs(row.angle), 1e-12);
    if (row.angle != 0 && std::abs(row.angle) != pi) {
      EXPECT_EQ(signedEdgeAngle(p, p.edges[0], q, q.edges[0], row.shape) > 0, row.angle > 0);
    }
  }
}

// The section of the solid by the plane a x + b y + c z = d.
Solid cutOf(const Solid& solid, double a, double b, double c, double d) {
  Solid section;
  section.faces.push_back(Face{a, b, c, d, {}});
  normalizePlane(section.faces.front());
  EXPECT_TRUE(computeSection(section, solid, tolerance));
  return section;
}

// The top face of a cube under two cuts: its four sides of kind 2, then the cut's side in
// the face as kind 7. With names the solid's corners carry their place in the solid (shown
// here as 0) and the cut's corners count on after the 8 corners; without, only the cut's
// corners are numbered, from 1. A cut corner on a solid corner is one vertex with the
// larger label; a side along the top's edge lies on the top too.
TEST(FacePolygon, SidesTraceAndLabels) {
  const Solid solid = cube();
  const auto top = std::ranges::find_if(solid.faces, [](const Face& f) { return f.c > 0.5; });
  ASSERT_NE(top, solid.faces.end());
  const int face = static_cast<int>(top - solid.faces.begin());
  const Solid cornerCut = cutOf(solid, 1, 1, 1, 2.5);
  const Solid diagonalCut = cutOf(solid, 0, 1, -1, 0);
  struct Row {
    const char* name;
    const Solid& cut;
    bool names;
    std::vector<int> labels;  // sorted
  };
  const Row rows[] = {
      {"corner cut, names off", cornerCut, false, {-1, -1, -1, -1, 1, 3}},
      {"corner cut, names on", cornerCut, true, {0, 0, 0, 0, 9, 11}},
      {"diagonal cut, names off", diagonalCut, false, {-1, -1, 3, 4}},
      {"diagonal cut, names on", diagonalCut, true, {0, 0, 11, 12}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(row.cut.vertices.size(), row.cut.edges.size());
    const NetTrace trace = traceOnFaces(row.cut, solid, tolerance);
    Solid section;
    NetCorners corners;
    makeFacePolygon(section, corners, face, NetSource{solid, trace, row.names});
    ASSERT_EQ(section.faces.size(), 1u);
    EXPECT_TRUE(section.faces[0].ring.empty());
    EXPECT_EQ(section.faces[0].c, top->c);
    ASSERT_EQ(section.edges.size(), 5u);
    for (std::size_t e = 0; e < 4; ++e) EXPECT_EQ(section.edges[e].kind, EdgeKind::seen);
    EXPECT_EQ(section.edges[4].kind, EdgeKind::sectionSide);
    ASSERT_EQ(corners.size(), section.vertices.size());
    std::vector<int> sorted;
    for (const NetCorner& corner : corners) {
      sorted.push_back(row.names && corner.label <= 8 ? 0 : corner.label);
    }
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, row.labels);
  }
}

// Two squares placed side by side, the second hanging on the first: the copies of the
// corners on the fold are one vertex each (the larger label kept), the fold one edge, and
// the ring of each net face lists its own edges in order; a trace edge on the fold stays
// an edge of its own. A third face on the second, with a copy of a corner of the first
// only, keeps that copy apart, however close it lies.
TEST(AddToNet, TheFoldAndItsCornersAreOneRecord) {
  Solid net;
  NetCorners netCorners;
  addToNet(net, netCorners, placedPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, EdgeKind::seen),
           {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, {});
  Solid right = placedPolygon({{1, 1}, {1, 0}, {2, 0}, {2, 1}}, EdgeKind::seen);
  right.edges[0] =
      Edge{1, 0, EdgeKind::hidden, 0};  // the fold, dashed while building, other way round
  right.edges.push_back(Edge{1, 0, EdgeKind::sectionSide, 0});
  addToNet(net, netCorners, right, {{7, 2}, {-1, 1}, {5, 4}, {6, 5}},
           indexNetFace(net, netCorners, 0));
  EXPECT_EQ(net.faces.size(), 2u);
  EXPECT_EQ(net.vertices.size(), 6u);
  EXPECT_EQ(net.edges.size(), 8u);  // 4 + 3 new sides + 1 trace
  EXPECT_EQ(net.faces[1].ring[0], net.faces[0].ring[1]);
  EXPECT_EQ(net.edges[static_cast<std::size_t>(net.faces[0].ring[1])].kind, EdgeKind::seen);
  EXPECT_EQ(net.edges.back().kind, EdgeKind::sectionSide);
  EXPECT_EQ(net.faces[1].ring.size(), 5u);
  std::vector<int> labels;
  for (const NetCorner& corner : netCorners) labels.push_back(corner.label);
  EXPECT_EQ(labels, (std::vector<int>{1, 2, 7, 4, 5, 6}));
  addToNet(net, netCorners, placedPolygon({{2, 0}, {3, 0}, {0.001, 0.001}}, EdgeKind::seen),
           {{-1, 4}, {-1, 9}, {-1, 0}}, indexNetFace(net, netCorners, 1));
  EXPECT_EQ(net.vertices.size(), 8u);
  EXPECT_EQ(net.faces[2].ring.size(), 3u);
}

// Enlarging stops when any corner would leave the bounds, shrinking when the net would
// become smaller than the least size.
TEST(NetZoom, BoundsOnEveryCorner) {
  struct Row {
    const char* name;
    std::vector<Vec2> corners;
    double factor;
    bool allowed;
  };
  const Row rows[] = {
      {"inside", {{-1, -1}, {1, 1}}, 1.05, true},
      {"a later corner's x leaves", {{0, 0}, {9.8, 0}}, 1.05, false},
      {"a corner's y leaves", {{0, 0}, {1, -9.9}}, 1.05, false},
      {"large enough to shrink", {{0, 0}, {0.1, 0}}, 0.95, true},
      {"too small to shrink", {{0, 0}, {0.02, 0.02}}, 0.95, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(netZoomAllowed(placedPolygon(row.corners, EdgeKind::seen), row.factor, 10.0, 0.02),
              row.allowed);
  }
}

// The list operations: copies keep order and links, releases empty, positions are 1-based.
#include "model/lists.h"

#include <gtest/gtest.h>

#include <array>

#include "model/work_file.h"

namespace {

// Two triangles sharing the edge 2-3, with every field set.
Solid twoTriangles() {
  Solid solid;
  solid.vertices = {{0, 0, 0, 1, 2, 3}, {1, 0, 0, 4, 5, 6}, {0, 1, 0, 7, 8, 9}, {1, 1, 1, 0, 0, 0}};
  // Edges name their vertices by 0-based index, so the shared edge 2-3 is {1, 2}. No kind here is
  // unclassified, which lets a test see that a copy resets it.
  solid.edges = {{0, 1, EdgeKind::seen, 1},
                 {1, 2, EdgeKind::hidden, 0},
                 {2, 0, EdgeKind::sectionSide, 1},
                 {1, 3, EdgeKind::seen, 1},
                 {3, 2, EdgeKind::notDrawn, 0}};
  // Rings hold indices into the edges; index 1 stands in both, as the shared edge. The second
  // plane is not computed from its corners (0.6x + 0.8z is 0.6 at vertex 2 but 0 at vertex 3): its
  // numbers only have to be recognisable after a copy.
  solid.faces = {{0, 0, 1, 0, {0, 1, 2}}, {0.6, 0, 0.8, 0.5, {3, 4, 1}}};
  return solid;
}

void expectSameVertices(const Solid& copy, const Solid& source) {
  // The sizes are checked first because the loop indexes both lists. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  ASSERT_EQ(copy.vertices.size(), source.vertices.size());
  for (std::size_t i = 0; i < source.vertices.size(); ++i) {
    const Vertex& p = copy.vertices[i];
    const Vertex& q = source.vertices[i];
    // Compared exactly, without a tolerance: a copy does no arithmetic, so every number must be
    // equal.
    EXPECT_EQ((std::array{p.x, p.y, p.z, p.sx, p.sy, p.sx2}),
              (std::array{q.x, q.y, q.z, q.sx, q.sy, q.sx2}))
        << "vertex " << i + 1;
  }
}

// Rings are left out on purpose of the comparison, so it also serves copies whose rings are empty
// or differ.
void expectSamePlanes(const Solid& copy, const Solid& source) {
  ASSERT_EQ(copy.faces.size(), source.faces.size());
  for (std::size_t i = 0; i < source.faces.size(); ++i) {
    const Face& p = copy.faces[i];
    const Face& q = source.faces[i];
    EXPECT_EQ((std::array{p.a, p.b, p.c, p.d}), (std::array{q.a, q.b, q.c, q.d})) << i + 1;
  }
}

TEST(CopySolid, WithTopologyKeepsOrderLinksAndMarksAndReplacesTheTarget) {
  const Solid source = twoTriangles();
  Solid target = twoTriangles();
  // The target starts full and one vertex longer than the source: appending would give 9 vertices
  // and overwriting in place would leave 5, where 4 are expected.
  target.vertices.push_back({9, 9, 9});
  copySolid(target, source, Copy::whole);
  expectSameVertices(target, source);
  ASSERT_EQ(target.edges.size(), source.edges.size());
  for (std::size_t i = 0; i < source.edges.size(); ++i) {
    EXPECT_EQ(target.edges[i].v1, source.edges[i].v1);
    EXPECT_EQ(target.edges[i].v2, source.edges[i].v2);
    EXPECT_EQ(target.edges[i].marked, source.edges[i].marked);
    EXPECT_EQ(target.edges[i].kind, EdgeKind::unclassified) << "kind is left for the next drawing";
  }
  expectSamePlanes(target, source);
  for (std::size_t i = 0; i < source.faces.size(); ++i) {
    EXPECT_EQ(target.faces[i].ring, source.faces[i].ring);
  }
  // The edge kinds differ at this point, so equal texts also mean that the kind does not go into
  // the work file text.
  EXPECT_EQ(workFileText(target, {}, false), workFileText(source, {}, false));
}

TEST(CopySolid, WithoutTopologyKeepsVerticesAndPlanesWithEmptyRings) {
  const Solid source = twoTriangles();
  Solid target;
  copySolid(target, source, Copy::withoutEdges);
  expectSameVertices(target, source);
  EXPECT_TRUE(target.edges.empty());
  expectSamePlanes(target, source);
  // Ring entries are indices into the edge list; with no edges copied they would point at nothing.
  for (const Face& face : target.faces) EXPECT_TRUE(face.ring.empty());
}

TEST(CopySolid, OfAnEmptySolidIsEmptyAndReleasingTwiceIsHarmless) {
  Solid target = twoTriangles();
  copySolid(target, Solid{}, Copy::whole);
  EXPECT_TRUE(target.vertices.empty() && target.edges.empty() && target.faces.empty());
  Solid solid = twoTriangles();
  releaseSolid(solid);
  // The second call meets lists that are already empty.
  releaseSolid(solid);
  EXPECT_TRUE(solid.vertices.empty() && solid.edges.empty() && solid.faces.empty());
}

TEST(ListPositions, AreOneBasedAndRecordAtAndPositionOfAgree) {
  Solid solid = twoTriangles();
  EXPECT_EQ(countList(solid.vertices), 4);
  EXPECT_EQ(countList(solid.edges), 5);
  EXPECT_EQ(countList(solid.faces), 2);
  EXPECT_EQ(countList(solid.faces[1].ring), 3);
  // Addresses are compared, so recordAt has to give the element itself and not a copy. This and
  // the next line fix the base: position 1 is the first record, 5 the last of five.
  EXPECT_EQ(&recordAt(solid.edges, 1), &solid.edges.front());
  EXPECT_EQ(&recordAt(solid.edges, 5), &solid.edges.back());
  for (int k = 1; k <= countList(solid.vertices); ++k) {
    EXPECT_EQ(positionOf(solid.vertices, recordAt(solid.vertices, k)), k);
  }
  releaseList(solid.edges);
  releaseFaces(solid.faces);
  EXPECT_EQ(countList(solid.edges), 0);
  EXPECT_EQ(countList(solid.faces), 0);
}

TEST(CopyRing, AppendsTheSameEdgesInOrder) {
  // The 4 already there shows that copyRing adds at the end and does not replace: 4, then 2, 0, 3.
  std::vector<EdgeRef> target{4};
  copyRing(target, {2, 0, 3});
  EXPECT_EQ(target, (std::vector<EdgeRef>{4, 2, 0, 3}));
}

TEST(CopyCoordinates, CopiesPositionsAndPlanesOnly) {
  const Solid source = twoTriangles();
  Solid target;
  copySolid(target, source, Copy::whole);
  // Positions and planes are shifted so that they must be restored, while 42 and the ring {0}
  // occur in no source vertex or face and so show what was left alone.
  for (Vertex& v : target.vertices) v = {v.x + 1, v.y - 2, v.z * 3, 42, 43, 44};
  for (Face& f : target.faces) f = {f.a + 1, f.b, f.c, f.d - 1, {0}};
  copyCoordinates(target, source);
  for (std::size_t i = 0; i < source.vertices.size(); ++i) {
    EXPECT_EQ(target.vertices[i].x, source.vertices[i].x);
    EXPECT_EQ(target.vertices[i].y, source.vertices[i].y);
    EXPECT_EQ(target.vertices[i].z, source.vertices[i].z);
    EXPECT_EQ(target.vertices[i].sx, 42);
  }
  expectSamePlanes(target, source);
  EXPECT_EQ(target.faces[0].ring, (std::vector<EdgeRef>{0}));
}

}  // namespace

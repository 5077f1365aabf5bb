// The split of a solid at its cut, checked by invariants over a table of solids and
// planes: both parts closed, faces flat and convex with outward normals, volumes adding up
// to the whole, the new face equal to the section polygon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geometry/measures.h"
#include "geometry/part_check.h"
#include "geometry/section.h"
#include "geometry/split.h"
#include "model/fig_file.h"
#include "model/preparation.h"
#include "model/work_file.h"
#include "sample_files.h"
#include "solid_checks.h"
#include "sphere_hull.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;
// Corners of the sample solids are given to six decimals, so their faces are flat only
// to about 1e-6.
constexpr double eps = 1e-5;

struct Counts {
  int vertices, edges, faces;
};

struct SplitRow {
  std::string name;
  Solid solid;
  Vec3 normal;  // any length; the row's plane is normal . p = d
  double d;
  std::optional<Counts> behind, front;
};

Vec3 at(const Vertex& v) {
  return {v.x, v.y, v.z};
}

Solid sectionOf(const Solid& solid, Vec3 normal, double d) {
  const double k = 1 / length(normal);
  Face plane{k * normal.x, k * normal.y, k * normal.z, k * d, {}};
  if (plane.d < 0) plane = Face{-plane.a, -plane.b, -plane.c, -plane.d, {}};
  Solid section;
  section.faces.push_back(plane);
  EXPECT_TRUE(computeSection(section, solid, tolerance));
  return section;
}

bool isVertexOf(const Solid& solid, const Vertex& p) {
  return std::ranges::any_of(
      solid.vertices, [&](const Vertex& v) { return v.x == p.x && v.y == p.y && v.z == p.z; });
}

// Where the plane crosses many edges meeting at a small angle, the corners of the section
// may lie close together; but none lies within 0.2 * tolerance of a vertex of the solid,
// which the section then takes in its place.
void expectNoCornerBesideAVertex(const Solid& part, const Solid& solid) {
  std::vector<bool> ofSolid;
  for (const Vertex& v : part.vertices) ofSolid.push_back(isVertexOf(solid, v));
  for (std::size_t p = 0; p < part.vertices.size(); ++p) {
    for (std::size_t q = p + 1; q < part.vertices.size(); ++q) {
      const double apart = length(at(part.vertices[p]) - at(part.vertices[q]));
      if ((ofSolid[p] || ofSolid[q]) && apart < 0.2 * tolerance) {
        ADD_FAILURE() << "corner " << p << " beside corner " << q << ", " << apart << " apart";
      }
    }
  }
}

// The part's last face is the section polygon, its normal the plane's or its negation,
// pointing to the viewer for the part behind, its corners exactly the section's.
void expectCutFace(const Solid& part, const Solid& section, bool behind) {
  const Face& cut = part.faces.back();
  const Face& plane = section.faces.front();
  const double sign = (plane.c > 0) == behind ? 1 : -1;
  EXPECT_NEAR(cut.a, sign * plane.a, 1e-12);
  EXPECT_NEAR(cut.b, sign * plane.b, 1e-12);
  EXPECT_NEAR(cut.c, sign * plane.c, 1e-12);
  EXPECT_NEAR(cut.d, sign * plane.d, 1e-12);
  const std::vector<Vertex> corners = cornersOf(part, cut);
  ASSERT_EQ(corners.size(), section.vertices.size());
  for (const Vertex& corner : section.vertices) {
    EXPECT_TRUE(std::ranges::any_of(corners, [&](const Vertex& v) {
      return v.x == corner.x && v.y == corner.y && v.z == corner.z;
    }));
  }
}

void expectCounts(const Solid& part, const std::optional<Counts>& counts) {
  if (!counts) return;
  EXPECT_EQ(part.vertices.size(), static_cast<std::size_t>(counts->vertices));
  EXPECT_EQ(part.edges.size(), static_cast<std::size_t>(counts->edges));
  EXPECT_EQ(part.faces.size(), static_cast<std::size_t>(counts->faces));
}

void checkPartOfSplit(const Solid& part, const Solid& solid, const Solid& section, bool behind,
                      const std::optional<Counts>& counts) {
  SCOPED_TRACE(behind ? "behind" : "front");
  expectCounts(part, counts);
  expectClosed(part);
  expectNoCornerBesideAVertex(part, solid);
  for (std::size_t f = 0; f + 1 < part.faces.size(); ++f) {
    SCOPED_TRACE("face " + std::to_string(f + 1));
    expectSoundFace(part, part.faces[f], eps);
  }
  // The corners of the section may be vertices that lie off the plane by up to the
  // section's snapping.
  expectSoundFace(part, part.faces.back(), 0.2 * tolerance);
  expectCutFace(part, section, behind);
}

// Whether the plane leaves every vertex on one side (it holds a face).
bool onOneSide(const Solid& solid, const Face& plane) {
  double lowest = 0, highest = 0;
  for (const Vertex& v : solid.vertices) {
    const double s = plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d;
    lowest = std::min(lowest, s);
    highest = std::max(highest, s);
  }
  return lowest > -eps || highest < eps;
}

void checkSplit(const SplitRow& row) {
  SCOPED_TRACE(row.name);
  const Solid section = sectionOf(row.solid, row.normal, row.d);
  const SplitParts parts = splitSolid(row.solid, section, tolerance);
  if (onOneSide(row.solid, section.faces.front())) {
    EXPECT_EQ(parts.result, SplitResult::inFace);
    return;
  }
  ASSERT_EQ(parts.result, SplitResult::done);
  checkPartOfSplit(parts.behind, row.solid, section, true, row.behind);
  checkPartOfSplit(parts.front, row.solid, section, false, row.front);
  const double whole = measureVolume(row.solid).volume;
  EXPECT_NEAR(measureVolume(parts.behind).volume + measureVolume(parts.front).volume, whole,
              1e-9 * whole);
}

// Planes through the centre and a corner, along an edge, and through three corners, made
// from the solid's own corners.
std::vector<SplitRow> planesThrough(const std::string& name, const Solid& solid) {
  const Vec3 first = at(solid.vertices.front());
  const Edge& edge = solid.edges.front();
  const Vec3 alongEdge = cross(at(solid.vertices[edge.v1]), at(solid.vertices[edge.v2]));
  const std::size_t n = solid.vertices.size();
  const Vec3 a = at(solid.vertices[n / 3]), b = at(solid.vertices[2 * n / 3]);
  const Vec3 throughThree = cross(a - first, b - first);
  std::vector<SplitRow> rows = {
      {name + ": through the centre and a corner", solid, cross(first, {1, 2, 3}), 0, {}, {}},
      {name + ": through a corner, oblique", solid, {1, 2, 3}, 0.5 * dot({1, 2, 3}, first), {}, {}},
  };
  if (length(alongEdge) > 1e-3) {
    rows.push_back({name + ": along an edge through the centre", solid, alongEdge, 0, {}, {}});
  }
  if (length(throughThree) > 1e-3) {
    rows.push_back(
        {name + ": through three corners", solid, throughThree, dot(throughThree, first), {}, {}});
  }
  return rows;
}

}  // namespace

TEST(Split, KeepsItsInvariantsForATableOfPlanes) {
  const Solid cube = ::cube(), prism = ::prism(), pyramid = ::pyramid();
  const Solid dodecahedron = ::dodecahedron(), turnedCube = turned(::cube(), 0.5, 0.7);
  const Counts box{8, 12, 6}, wedge{6, 9, 5}, tetrahedron{4, 6, 4};
  const std::vector<SplitRow> rows = {
      {"cube: midpoints of four parallel edges", cube, {0, 0, 1}, 0, box, box},
      {"cube: diagonal plane through two opposite edges", cube, {1, -1, 0}, 0, wedge, wedge},
      {"cube: corner cut", cube, {1, 1, 1}, 2, Counts{10, 15, 7}, tetrahedron},
      {"cube: through three corners", cube, {1, 1, 1}, 1, Counts{7, 12, 7}, tetrahedron},
      {"cube: through one corner, cutting three edges", cube, {1, 2, 4}, 1, {}, {}},
      {"cube: near a corner, snapped to it", cube, {1, 2, 4}, 1.004, {}, {}},
      // The section snaps these corners to the vertices of two opposite edges.
      {"cube: y + z = 0.007", cube, {0, 1, 1}, 0.007, wedge, wedge},
      {"cube: along one edge, across the opposite face", cube, {1, -2, 0}, -1, {}, {}},
      {"turned cube: oblique", turnedCube, {0.3, 0.2, 0.9}, 0.3, {}, {}},
      {"prism: through a side edge", prism, {0, 1, 0}, 0, {}, {}},
      {"prism: through two top corners", prism, {1, 0, 1}, 0.5, {}, {}},
      {"pyramid: through the apex and two base corners", pyramid, {1, -1, 0}, 0, {}, {}},
      {"pyramid: oblique", pyramid, {1, 0, 1}, 0.5, {}, {}},
      {"dodecahedron: middle, along two edges", dodecahedron, {0, 0, 1}, 0, {}, {}},
      {"dodecahedron: through four cube corners", dodecahedron, {0, 0, 1}, 1, {}, {}},
      {"dodecahedron: near a corner", dodecahedron, {1, 1, 1}, std::sqrt(3.0) - 0.3, {}, {}},
  };
  for (const SplitRow& row : rows) checkSplit(row);
}

// The sample solids by planes made from their corners; the saved lessons at their own cut.
TEST(Split, KeepsItsInvariantsOnTheSampleSolids) {
  for (const std::filesystem::path& file : sampleSolidFiles(VISTRANO_FIGURES)) {
    const std::string name = file.stem().string();
    SCOPED_TRACE(file.filename().string());
    Solid solid;
    ASSERT_TRUE(readFigFile(file, solid, tolerance, {}));
    for (const SplitRow& row : planesThrough(name, solid)) checkSplit(row);
  }
  for (const std::filesystem::path& file : lessonFiles(VISTRANO_FIGURES)) {
    SCOPED_TRACE(file.filename().string());
    Solid solid, saved;
    ASSERT_TRUE(readWorkFile(file, solid, saved));
    ASSERT_FALSE(saved.faces.empty());
    const Face& cut = saved.faces.front();
    checkSplit({file.stem().string() + ": its cut", solid, {cut.a, cut.b, cut.c}, cut.d, {}, {}});
  }
}

TEST(Split, APlaneThatDividesNothingIsRefused) {
  const Solid cube = ::cube();
  const std::vector<SplitRow> rows = {
      {"in a face", cube, {0, 0, 1}, 1, {}, {}},
      // Not the face's plane, but all its corners snap onto it.
      {"just below a face", cube, {0, 0, 1}, 0.997, {}, {}},
  };
  for (const SplitRow& row : rows) {
    SCOPED_TRACE(row.name);
    const SplitParts parts =
        splitSolid(row.solid, sectionOf(row.solid, row.normal, row.d), tolerance);
    EXPECT_EQ(parts.result, SplitResult::inFace);
    EXPECT_TRUE(parts.behind.vertices.empty());
    EXPECT_TRUE(parts.front.vertices.empty());
  }
}

TEST(Split, ASectionThatDoesNotFitTheSolidIsRefused) {
  const Solid cube = ::cube();
  Solid section = sectionOf(cube, {0, 0, 1}, 0);
  section.faces.front().ring.back() = static_cast<EdgeRef>(cube.edges.size());
  EXPECT_EQ(splitSolid(cube, section, tolerance).result, SplitResult::failed);
  Solid noCut;
  EXPECT_EQ(splitSolid(cube, noCut, tolerance).result, SplitResult::failed);
}

namespace {

// The cube with a second corner 1e-4 beside corner 1: the first edge starts there, and a
// short edge joins the two in both rings of the first edge.
Solid cubeWithCloseCorners() {
  Solid solid = cube();
  Edge& first = solid.edges.front();
  const int corner = first.v1;
  Vertex copy = solid.vertices[static_cast<std::size_t>(corner)];
  copy.x += 1e-4;
  solid.vertices.push_back(copy);
  first.v1 = static_cast<int>(solid.vertices.size()) - 1;
  solid.edges.push_back(Edge{corner, first.v1, EdgeKind::unclassified, 0});
  for (Face& face : solid.faces) {
    if (std::ranges::find(face.ring, 0) != face.ring.end()) {
      face.ring.push_back(static_cast<EdgeRef>(solid.edges.size()) - 1);
    }
  }
  return solid;
}

}  // namespace

// Corners close together are distinct points of the section: the check merges nothing.
TEST(CheckPart, KeepsCloseCornersAndRefusesWhatIsNotClosed) {
  EXPECT_TRUE(checkPart(cubeWithCloseCorners()));

  Solid openBox = cube();
  openBox.faces.pop_back();
  EXPECT_FALSE(checkPart(openBox));

  // A square as two faces back to back: V - E + F = 2, but it bounds nothing.
  Solid flat;
  flat.vertices = {point(0, 0, 0), point(1, 0, 0), point(1, 1, 0), point(0, 1, 0)};
  flat.edges = {Edge{0, 1, EdgeKind::unclassified, 1}, Edge{1, 2, EdgeKind::unclassified, 1},
                Edge{2, 3, EdgeKind::unclassified, 1}, Edge{3, 0, EdgeKind::unclassified, 1}};
  flat.faces = {Face{0, 0, 1, 0, {0, 1, 2, 3}}, Face{0, 0, -1, 0, {3, 2, 1, 0}}};
  EXPECT_FALSE(checkPart(flat));

  Solid holed = cube();
  holed.faces.front().ring.pop_back();
  EXPECT_FALSE(checkPart(holed));
}

namespace {

Solid readSolid(const std::filesystem::path& file) {
  Solid solid;
  EXPECT_TRUE(readFigFile(file, solid, tolerance, {})) << file;
  return solid;
}

// Numbers drawn from a fixed seed, the same with every standard library.
class Draws {
 public:
  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(engine_()) / 4294967296.0;
  }
  Vec3 direction() {
    const double z = between(-1, 1), angle = between(0, 2 * std::numbers::pi);
    const double r = std::sqrt(1 - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
  }

 private:
  std::mt19937 engine_{19};
};

// Whether the plane makes a section of at least three corners on the solid.
bool hasSection(const Solid& solid, Vec3 normal, double d) {
  Solid section;
  section.faces.push_back(Face{normal.x, normal.y, normal.z, d, {}});
  return computeSection(section, solid, tolerance);
}

// Every plane of the list that makes a section is split, with its invariants.
void checkSplits(const std::vector<SplitRow>& rows) {
  for (const SplitRow& row : rows) {
    if (hasSection(row.solid, (1 / length(row.normal)) * row.normal, row.d / length(row.normal))) {
      checkSplit(row);
    }
  }
}

}  // namespace

// Near a corner the section snaps some edges' crossings to the corner and not others; the
// split must follow the section whichever it does.
TEST(Split, SucceedsForPlanesJustBesideACorner) {
  const Solid upright = readSolid(std::filesystem::path(VISTRANO_UPRIGHT) / "cube.fig");
  checkSplit({"upright cube: 0.008 from a corner",
              upright,
              {-0.727607, 0.485071, 0.485071},
              0.295170,
              {},
              {}});
  const Solid turnedCube = readSolid(std::filesystem::path(VISTRANO_FIGURES) / "cube.fig");
  Draws draws;
  std::vector<SplitRow> rows;
  for (const Solid* solid : {&upright, &turnedCube}) {
    for (std::size_t v = 0; v < solid->vertices.size(); ++v) {
      const Vec3 corner = at(solid->vertices[v]);
      for (int k = 0; k < 6; ++k) {
        const Vec3 n = draws.direction();
        for (int step = 0; step <= 16; ++step) {
          const double apart = (step % 2 == 0 ? 1 : -1) * (0.002 + 0.001 * (step / 2));
          rows.push_back({(solid == &upright ? "upright" : "turned") +
                              std::string(" cube, corner ") + std::to_string(v + 1) + ", " +
                              std::to_string(apart),
                          *solid,
                          n,
                          dot(n, corner) + apart,
                          {},
                          {}});
        }
      }
    }
  }
  checkSplits(rows);
}

// Planes at random through the middle of the round samples, whose many narrow faces put
// corners close to the plane.
TEST(Split, SucceedsForRandomCutsOfTheRoundSamples) {
  Draws draws;
  for (const auto& [file, count] :
       {std::pair{"cone.fig", 200}, std::pair{"cylinder.fig", 100}, std::pair{"sphere.fig", 200}}) {
    SCOPED_TRACE(file);
    const Solid solid = readSolid(std::filesystem::path(VISTRANO_FIGURES) / file);
    std::vector<SplitRow> rows;
    for (int k = 0; k < count; ++k) {
      rows.push_back({std::string(file) + ", cut " + std::to_string(k + 1),
                      solid,
                      draws.direction(),
                      draws.between(-0.3, 0.3),
                      {},
                      {}});
    }
    checkSplits(rows);
  }
}

// A hull of 200 random points on the sphere has narrow faces and edges not much longer than
// the snapping: planes just beside its vertices meet several near vertices at once, some on
// one edge, some whose faces the snapping leaves no room on one side.
TEST(Split, SucceedsForPlanesJustBesideTheVerticesOfAHull) {
  Solid hull = convexHull(randomSpherePoints(200, 11)).figure;
  ASSERT_TRUE(prepareFigSolid(hull, tolerance, nullptr));
  Draws draws;
  std::vector<SplitRow> rows;
  for (int k = 0; k < 200; ++k) {
    const Vertex& v = hull.vertices[static_cast<std::size_t>(k) % hull.vertices.size()];
    const Vec3 n = draws.direction();
    rows.push_back({"hull, cut " + std::to_string(k + 1),
                    hull,
                    n,
                    dot(n, at(v)) + draws.between(-0.02, 0.02),
                    {},
                    {}});
  }
  checkSplits(rows);
}

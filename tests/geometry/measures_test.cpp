// The measures of Form: areas of triangles, faces and sections, volume and surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/measures.h"
#include "geometry/section.h"
#include "test_solids.h"

namespace {

// Compares the area and volume functions with values known in closed form. The expected numbers
// are in model units, so each solid or section row multiplies them by volumeScale or areaScale
// before comparing. Section rows go through computeSection first, and the tolerance here is the
// one handed to it.
constexpr double tolerance = 0.05;

}  // namespace

TEST(Measures, TriangleAreaIsZeroWhenDegenerate) {
  // A right triangle with legs 3 and 4 has area 6; the next two cases are collinear corners and a
  // repeated corner.
  EXPECT_DOUBLE_EQ(triangleArea(point(0, 0, 0), point(3, 0, 0), point(0, 4, 0)), 6);
  EXPECT_DOUBLE_EQ(triangleArea(point(1, 1, 1), point(2, 2, 2), point(4, 4, 4)), 0);
  EXPECT_DOUBLE_EQ(triangleArea(point(1, 1, 1), point(1, 1, 1), point(0, 2, 5)), 0);
}

TEST(Measures, FaceAreaDoesNotDependOnTheRingsOrder) {
  const Solid dodecahedron = ::dodecahedron();
  Face face = dodecahedron.faces.front();
  const double area = faceArea(face, dodecahedron);
  std::ranges::reverse(face.ring);
  std::rotate(face.ring.begin(), face.ring.begin() + 2, face.ring.end());
  // The swap leaves neighbours in the ring that need not share a corner, a harder case than
  // reversing or rotating. The face is a copy, so the solid keeps its own ring.
  std::swap(face.ring[1], face.ring[3]);
  EXPECT_NEAR(faceArea(face, dodecahedron), area, 1e-12);
}

TEST(Measures, VolumeAndSurfaceOfSolidsInAnyPlace) {
  const double phi = (1 + std::sqrt(5.0)) / 2, edge = 2 / phi;
  Solid shifted = cube();
  for (Vertex& v : shifted.vertices) v.x += 5;
  // Moving by 5 along x changes a plane's d by 5a: a = 1, d = 1 becomes d = 6. Without this the
  // planes would no longer hold the moved corners.
  for (Face& face : shifted.faces) face.d += 5 * face.a;
  struct Row {
    std::string name;
    Solid solid;
    double volume, surface;  // in model units
  };
  const std::vector<Row> rows = {
      {"cube of edge 2", cube(), 8, 24},
      {"cube beside the origin", shifted, 8, 24},
      {"dodecahedron", dodecahedron(), (15 + 7 * std::sqrt(5.0)) / 4 * std::pow(edge, 3),
       3 * std::sqrt(25 + 10 * std::sqrt(5.0)) * edge * edge},
      {"no solid", Solid{}, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SolidMeasures measures = measureVolume(row.solid);
    EXPECT_NEAR(measures.volume, row.volume * volumeScale, 1e-9);
    EXPECT_NEAR(measures.surfaceArea, row.surface * areaScale, 1e-9);
  }
}

TEST(Measures, SectionAreaOfSeveralCuts) {
  struct Row {
    std::string name;
    Face plane;
    double area;  // in model units
  };
  // Three components of 1/sqrt(3) make a unit normal, so d = r is the plane x + y + z = 1, which
  // cuts an equilateral triangle of side 2 sqrt(2) and area 2 sqrt(3).
  const double r = 1 / std::sqrt(3.0);
  const std::vector<Row> rows = {
      {"square", Face{0, 0, 1, 0.5, {}}, 4},
      {"hexagon through edge midpoints", Face{r, r, r, 0, {}}, 3 * std::sqrt(3.0)},
      {"triangle through three corners", Face{r, r, r, r, {}}, 2 * std::sqrt(3.0)},
      {"on a face", Face{0, 0, 1, 1, {}}, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Solid section;
    // The cutting plane has to be the section's first face before computeSection is called.
    section.faces.push_back(row.plane);
    ASSERT_TRUE(computeSection(section, cube(), tolerance));
    EXPECT_NEAR(measureSectionArea(section), row.area * areaScale, 1e-9);
  }
  EXPECT_EQ(measureSectionArea(Solid{}), 0);
}

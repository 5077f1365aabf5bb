// The section's area along a family of planes: against the volume (the slices add up to
// it), against Form's area of the snapped section, and against known functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/area_function.h"
#include "geometry/measures.h"
#include "geometry/plane.h"
#include "geometry/section.h"
#include "model/fig_file.h"
#include "model/work_file.h"
#include "sample_files.h"
#include "test_solids.h"

namespace {

constexpr double tolerance = 0.05;
constexpr double degrees = 180 / std::numbers::pi;

Face plane(double a, double b, double c, double d) {
  Face face{a, b, c, d, {}};
  normalizePlane(face);
  return face;
}

struct FamilyRow {
  std::string name;
  Solid solid;
  PlaneFamily family;
};

// Per sample solid: shifts of its first face and of an oblique plane through the centre,
// and a turn about the face's first edge. Per lesson: its cut shifted, and turned about
// the line through two corners of its section, as Drehen turns a cut.
std::vector<FamilyRow> sampleFamilies() {
  std::vector<FamilyRow> rows;
  for (const std::filesystem::path& file : sampleSolidFiles(VISTRANO_FIGURES)) {
    Solid solid;
    EXPECT_TRUE(readFigFile(file, solid, tolerance, {})) << file;
    const Face& face = solid.faces.front();
    const Edge& edge = solid.edges[static_cast<std::size_t>(face.ring.front())];
    const TurnAxis axis{solid.vertices[static_cast<std::size_t>(edge.v1)],
                        solid.vertices[static_cast<std::size_t>(edge.v2)]};
    const std::string name = file.stem().string();
    rows.push_back({name + ": first face shifted", solid, {planeOnly(face), {}}});
    rows.push_back({name + ": oblique shifted", solid, {plane(0.3, 0.5, 0.8, 0.1), {}}});
    rows.push_back({name + ": first face turned", solid, {planeOnly(face), axis}});
  }
  for (const std::filesystem::path& file : lessonFiles(VISTRANO_FIGURES)) {
    Solid solid, section;
    EXPECT_TRUE(readWorkFile(file, solid, section)) << file;
    EXPECT_TRUE(computeSection(section, solid, tolerance)) << file;
    const TurnAxis axis{section.vertices[0], section.vertices[2]};
    const Face cut = planeOnly(section.faces.front());
    const std::string name = file.stem().string();
    rows.push_back({name + ": its cut shifted", solid, {cut, {}}});
    rows.push_back({name + ": its cut turned", solid, {cut, axis}});
  }
  return rows;
}

void expectAscendingWithBreakpoints(const AreaCurve& curve) {
  ASSERT_FALSE(curve.samples.empty());
  EXPECT_DOUBLE_EQ(curve.samples.front().parameter, curve.first);
  EXPECT_DOUBLE_EQ(curve.samples.back().parameter, curve.last);
  for (std::size_t i = 0; i + 1 < curve.samples.size(); ++i) {
    EXPECT_LT(curve.samples[i].parameter, curve.samples[i + 1].parameter) << "sample " << i;
  }
  for (const AreaSample& sample : curve.samples) {
    EXPECT_TRUE(std::isfinite(sample.area) && sample.area >= 0) << sample.parameter;
    EXPECT_GE(sample.corners, 1) << sample.parameter;
  }
  for (const double b : curve.breakpoints) {
    EXPECT_TRUE(std::any_of(curve.samples.begin(), curve.samples.end(),
                            [&](const AreaSample& s) { return s.parameter == b; }))
        << "breakpoint " << b;
  }
}

// Whether Form's section of the plane is the exact one: no two corners of the exact
// section, and no corner of the solid, lie within the snap tolerance (of each other, of
// the plane), where Form snaps them together.
bool formIsExact(const Solid& solid, const Face& plane, const ExactSection& exact) {
  for (const Vertex& v : solid.vertices) {
    if (std::abs(plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d) < tolerance) {
      return false;
    }
  }
  for (std::size_t i = 0; i < exact.corners.size(); ++i) {
    for (std::size_t j = i + 1; j < exact.corners.size(); ++j) {
      if (length(exact.corners[i] - exact.corners[j]) < tolerance) return false;
    }
  }
  return true;
}

// The members a family of cuts draws: every 0.3 along a shift, every 0.2 radians of a turn.
std::vector<double> memberParameters(const PlaneFamily& family, const AreaCurve& curve) {
  std::vector<double> members;
  const double step = family.axis ? 0.2 * degrees : 0.3;
  for (double t = 0; t <= curve.last; t += step) {
    if (t >= curve.first) members.push_back(t);
  }
  for (double t = -step; !family.axis && t >= curve.first; t -= step) members.push_back(t);
  return members;
}

// Form's area, and its count of corners, at each member where its section is exact.
int compareWithForm(const FamilyRow& row, const AreaCurve& curve) {
  int compared = 0;
  for (const double t : memberParameters(row.family, curve)) {
    Face member = familyPlane(row.family, t);
    orientPlane(member);
    const ExactSection exact = exactSection(row.solid, member);
    if (!formIsExact(row.solid, member, exact)) continue;
    Solid section;
    section.faces.push_back(member);
    if (!computeSection(section, row.solid, tolerance)) {
      EXPECT_LT(exact.corners.size(), 3u) << "at " << t;
      continue;
    }
    EXPECT_NEAR(measureSectionArea(section) / areaScale, exact.area, 1e-9 * exact.area)
        << "at " << t;
    EXPECT_EQ(section.vertices.size(), exact.corners.size()) << "at " << t;
    ++compared;
  }
  return compared;
}

AreaSample sampleAt(const AreaCurve& curve, double parameter) {
  const auto at = std::min_element(
      curve.samples.begin(), curve.samples.end(), [&](const AreaSample& p, const AreaSample& q) {
        return std::abs(p.parameter - parameter) < std::abs(q.parameter - parameter);
      });
  EXPECT_NEAR(at->parameter, parameter, 1e-12);
  return *at;
}

}  // namespace

TEST(AreaFunction, HoldsOnEverySampleSolidAndLesson) {
  int compared = 0;
  for (const FamilyRow& row : sampleFamilies()) {
    SCOPED_TRACE(row.name);
    const AreaCurve curve = areaCurve(row.solid, row.family, 200);
    expectAscendingWithBreakpoints(curve);
    compared += compareWithForm(row, curve);
    if (row.family.axis) continue;
    const double volume = measureVolume(row.solid).volume / volumeScale;
    EXPECT_NEAR(exactAreaIntegral(row.solid, row.family.start), volume, 1e-6 * volume);
    EXPECT_NEAR(trapezoidIntegral(curve.samples), volume, 0.01 * volume);
  }
  EXPECT_GT(compared, 200);
}

TEST(AreaFunction, CubeAlongItsSpaceDiagonal) {
  const Solid cube = ::cube();  // edge a = 2
  const double root3 = std::sqrt(3.0);
  const AreaCurve curve = areaCurve(cube, {plane(1, 1, 1, 0), {}}, 200);
  EXPECT_DOUBLE_EQ(curve.first, -root3);
  EXPECT_DOUBLE_EQ(curve.last, root3);
  ASSERT_EQ(curve.breakpoints.size(), 4u);
  EXPECT_NEAR(curve.breakpoints[1], -root3 / 3, 1e-15);  // one third of the diagonal
  EXPECT_NEAR(curve.breakpoints[2], root3 / 3, 1e-15);   // two thirds
  // x + y + z = s: a triangle from the corner at s = -3, less three at the next corners.
  const auto area = [](double s) {
    const double corner = std::max(0.0, s + 3), next = std::max(0.0, s + 1);
    const double farCorner = std::max(0.0, 3 - s), farNext = std::max(0.0, 1 - s);
    return s <= 0 ? std::sqrt(3.0) / 2 * (corner * corner - 3 * next * next)
                  : std::sqrt(3.0) / 2 * (farCorner * farCorner - 3 * farNext * farNext);
  };
  for (const AreaSample& sample : curve.samples) {
    EXPECT_NEAR(sample.area, area(sample.parameter * root3), 1e-12) << sample.parameter;
  }
  EXPECT_EQ(curve.samples.front().area, 0);
  EXPECT_EQ(curve.samples.back().area, 0);
  EXPECT_EQ(curve.samples.front().corners, 1);
  EXPECT_EQ(sampleAt(curve, -root3 / 3).corners, 3);
  const ExactSection middle = exactSection(cube, plane(1, 1, 1, 0));
  EXPECT_NEAR(middle.area, 3 * root3 / 4 * 4, 1e-12);  // the regular hexagon
  EXPECT_EQ(middle.corners.size(), 6u);
  const auto peak =
      std::max_element(curve.samples.begin(), curve.samples.end(),
                       [](const AreaSample& p, const AreaSample& q) { return p.area < q.area; });
  EXPECT_LE(peak->area, middle.area);
  EXPECT_LT(std::abs(peak->parameter), 2 * root3 / 199);
  EXPECT_NEAR(exactAreaIntegral(cube, plane(1, 1, 1, 0)), 8, 1e-12);
}

// The sechseck lesson cuts a turned cube across its diagonal, its corners written with six
// decimals: the three corners at one third lie a few 1e-7 apart in height, and where the
// plane passes them the section is still a triangle, not a polygon of near-equal corners.
TEST(AreaFunction, CornersThatShouldCoincideCountOnce) {
  Solid solid, section;
  ASSERT_TRUE(readWorkFile(std::filesystem::path(VISTRANO_FIGURES) / "sechseck.p", solid, section));
  const AreaCurve curve = areaCurve(solid, {planeOnly(section.faces.front()), {}}, 200);
  EXPECT_EQ(curve.breakpoints.size(), 8u) << "two of the corners at each third pass apart";
  for (const AreaSample& sample : curve.samples) {
    const int expected = sample.area == 0 ? 1 : std::abs(sample.parameter) < 0.4439 ? 6 : 3;
    EXPECT_EQ(sample.corners, expected) << sample.parameter;
  }
}

// The top face z = 1 turned about its edge at y = 1 along x: the plane tilts into the cube,
// down to its bottom edge at 45 degrees, onto the face y = 1 at 90, then only touches the
// edge until the half turn brings the top face back.
TEST(AreaFunction, CubeTurnedAboutAnEdge) {
  const Solid cube = ::cube();
  const AreaCurve curve =
      areaCurve(cube, {plane(0, 0, 1, 1), TurnAxis{point(-1, 1, 1), point(1, 1, 1)}}, 200);
  EXPECT_EQ(curve.first, 0);
  EXPECT_EQ(curve.last, 180);
  ASSERT_EQ(curve.breakpoints.size(), 4u);
  const std::vector<double> passes = {0, 45, 90, 180};
  for (std::size_t i = 0; i < passes.size(); ++i) {
    EXPECT_NEAR(curve.breakpoints[i], passes[i], 1e-12);
  }
  for (const AreaSample& sample : curve.samples) {
    const double angle = sample.parameter / degrees;
    const bool inside = sample.parameter <= 90 + 1e-9;
    const double expected = inside ? 2 * std::min(2 / std::cos(angle), 2 / std::sin(angle)) : 0;
    if (sample.parameter >= 180 - 1e-9) continue;
    EXPECT_NEAR(sample.area, expected, 1e-9) << sample.parameter;
    EXPECT_EQ(sample.corners, inside ? 4 : 2) << sample.parameter;
  }
  EXPECT_NEAR(curve.samples.back().area, 4, 1e-9);
  EXPECT_EQ(curve.samples.back().corners, 4);
}

// The plane x = 0 turned about a line above the cube (x = 0, z = 3, along y) leaves it
// where it passes the top edge at x = 1 (or -1): at atan(1/2).
TEST(AreaFunction, TheCurveEndsWhereThePlanesStopMeetingTheSolid) {
  const Solid cube = ::cube();
  const AreaCurve curve =
      areaCurve(cube, {plane(1, 0, 0, 0), TurnAxis{point(0, -1, 3), point(0, 1, 3)}}, 200);
  EXPECT_EQ(curve.first, 0);
  EXPECT_NEAR(curve.last, std::atan(0.5) * degrees, 1e-12);
  EXPECT_EQ(curve.samples.back().area, 0);
  EXPECT_EQ(curve.samples.back().corners, 2);
  EXPECT_NEAR(curve.samples.front().area, 4, 1e-12);
  EXPECT_EQ(curve.breakpoints.back(), curve.last);

  // x = 5 turned about the line x = 5, y = 0: it first meets the cube on its edge at
  // (1, -1) or (1, 1), and leaves it on the other.
  const double reach = std::atan(0.25) * degrees;
  const AreaCurve far =
      areaCurve(cube, {plane(1, 0, 0, 5), TurnAxis{point(5, 0, -10), point(5, 0, 10)}}, 200);
  EXPECT_NEAR(far.first, 90 - reach, 1e-12);
  EXPECT_NEAR(far.last, 90 + reach, 1e-12);
  for (const AreaSample& end : {far.samples.front(), far.samples.back()}) {
    EXPECT_EQ(end.area, 0);
    EXPECT_EQ(end.corners, 2);
  }
  EXPECT_TRUE(areaCurve(cube, {plane(1, 0, 0, 0), TurnAxis{point(0, 0, 0), point(0, 0, 0)}}, 200)
                  .samples.empty());
}

TEST(AreaFunction, PlanesAtAndBesideCornersAndEdges) {
  const Solid cube = ::cube();
  struct Row {
    std::string name;
    Face plane;
    double area;
    std::size_t corners;
  };
  const std::vector<Row> rows = {
      {"in the top face", plane(0, 0, 1, 1), 4, 4},
      {"a hair below the top face", plane(0, 0, 1, 1 - 1e-12), 4, 4},
      {"just below the top face", plane(0, 0, 1, 1 - 1e-7), 4, 4},
      {"along an edge", plane(1, 1, 0, 2), 0, 2},
      {"through a corner alone", plane(1, 1, 1, 3), 0, 1},
      {"through a corner and across", plane(1, 1, 1, 3 - 1e-12), 0, 1},
      {"through two edges", plane(1, -1, 0, 0), 4 * std::sqrt(2.0), 4},
      {"beside the solid", plane(1, 0, 0, 1.5), 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ExactSection section = exactSection(cube, row.plane);
    EXPECT_NEAR(section.area, row.area, 1e-6);
    EXPECT_EQ(section.corners.size(), row.corners);
  }
}

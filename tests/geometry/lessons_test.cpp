// The lessons in figures/: each .p file holds a turned solid and a cut, seen from the front
// rather than edge-on, whose section has the shape its name says, checked against the
// shape's own properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/section.h"
#include "model/vec3.h"
#include "model/work_file.h"

namespace {

constexpr double tolerance = 0.05;
constexpr double exact = 1e-6;

Vec3 unit(Vec3 p) {
  return (1 / length(p)) * p;
}
Vec3 at(const Vertex& v) {
  return positionOfVertex(v);
}

struct Loaded {
  Solid solid, section;
};

Loaded loadLesson(const std::string& name) {
  Loaded lesson;
  const auto file = std::filesystem::path(VISTRANO_FIGURES) / (name + ".p");
  EXPECT_TRUE(readWorkFile(file, lesson.solid, lesson.section));
  EXPECT_EQ(lesson.section.faces.size(), 1u) << "no cut line";
  if (!lesson.section.faces.empty()) {
    EXPECT_GT(std::abs(lesson.section.faces.front().c), 0.3) << "the cut is seen nearly edge-on";
    EXPECT_TRUE(computeSection(lesson.section, lesson.solid, tolerance));
  }
  return lesson;
}

std::vector<Vec3> cornersOf(const Solid& section) {
  std::vector<Vec3> corners;
  for (const Vertex& v : section.vertices) corners.push_back(at(v));
  return corners;
}

double side(const std::vector<Vec3>& c, std::size_t i) {
  return length(c[(i + 1) % c.size()] - c[i]);
}

// The angle at corner i between its two sides.
double angleAt(const std::vector<Vec3>& c, std::size_t i) {
  const Vec3 p = c[(i + c.size() - 1) % c.size()] - c[i], q = c[(i + 1) % c.size()] - c[i];
  return std::acos(std::clamp(dot(p, q) / (length(p) * length(q)), -1.0, 1.0));
}

bool parallel(Vec3 p, Vec3 q) {
  return std::abs(std::abs(dot(unit(p), unit(q))) - 1) < exact;
}

void expectRegular(const std::vector<Vec3>& c) {
  const double interior =
      std::numbers::pi * static_cast<double>(c.size() - 2) / static_cast<double>(c.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    EXPECT_NEAR(side(c, i), side(c, 0), exact) << "side " << i + 1;
    EXPECT_NEAR(angleAt(c, i), interior, exact) << "corner " << i + 1;
  }
}

void expectRectangle(const std::vector<Vec3>& c) {
  for (std::size_t i = 0; i < c.size(); ++i) {
    EXPECT_NEAR(angleAt(c, i), std::numbers::pi / 2, exact) << "corner " << i + 1;
  }
  EXPECT_GT(std::abs(side(c, 0) - side(c, 1)), 0.1) << "a square";
}

// One pair of opposite sides parallel, the other two sides equal and not parallel.
void expectIsoscelesTrapezoid(const std::vector<Vec3>& c) {
  const auto sideVector = [&](std::size_t i) { return c[(i + 1) % 4] - c[i]; };
  const std::size_t base = parallel(sideVector(0), sideVector(2)) ? 0 : 1;
  EXPECT_TRUE(parallel(sideVector(base), sideVector(base + 2)));
  EXPECT_FALSE(parallel(sideVector(base + 1), sideVector((base + 3) % 4)));
  EXPECT_NEAR(side(c, base + 1), side(c, (base + 3) % 4), exact);
}

// The cone or the cylinder of a lesson: its caps are the faces of many sides.
struct Round {
  bool cone = false;
  Vec3 top;                 // the apex, or the centre of the top cap
  Vec3 axis;                // unit, from the base towards the top
  double slope = 0;         // the cone's radius over height
  double radius = 0;        // the cylinder's
  std::vector<bool> onCap;  // per edge of the solid
};

Vec3 capCentre(const Solid& solid, const Face& cap) {
  Vec3 sum;
  for (EdgeRef e : cap.ring) sum = sum + at(solid.vertices[solid.edges[e].v1]);
  return (1.0 / static_cast<double>(cap.ring.size())) * sum;
}

Round roundSolid(const Solid& solid) {
  Round round;
  round.onCap.assign(solid.edges.size(), false);
  std::vector<const Face*> caps;
  for (const Face& face : solid.faces) {
    if (face.ring.size() < 10) continue;
    caps.push_back(&face);
    for (EdgeRef e : face.ring) round.onCap[e] = true;
  }
  const Vec3 base = capCentre(solid, *caps.front());
  const Vertex& rim = solid.vertices[solid.edges[caps.front()->ring.front()].v1];
  round.cone = caps.size() == 1;
  if (round.cone) {
    round.top = at(*std::max_element(solid.vertices.begin(), solid.vertices.end(),
                                     [&](const Vertex& p, const Vertex& q) {
                                       return length(at(p) - base) < length(at(q) - base);
                                     }));
  } else {
    round.top = capCentre(solid, *caps.back());
  }
  round.axis = unit(round.top - base);
  round.radius = length(at(rim) - base);
  round.slope = round.radius / length(round.top - base);
  return round;
}

// How far the point lies off the round surface: its distance from the axis against the
// radius there.
double offSurface(const Round& round, Vec3 p) {
  const Vec3 q = p - round.top;
  const double along = dot(q, round.axis);
  const double fromAxis = length(q - along * round.axis);
  return fromAxis - (round.cone ? round.slope * std::abs(along) : round.radius);
}

enum class Conic { ellipse, parabola, hyperbola };

// The conic of the plane on the round surface: by the angle between the plane and the axis
// against the cone's half-angle (a cylinder's is 0).
Conic conicOf(const Round& round, const Face& plane) {
  const double planeToAxis = std::asin(std::abs(dot(Vec3{plane.a, plane.b, plane.c}, round.axis)));
  const double halfAngle = round.cone ? std::atan(round.slope) : 0.0;
  if (std::abs(planeToAxis - halfAngle) < exact) return Conic::parabola;
  return planeToAxis > halfAngle ? Conic::ellipse : Conic::hyperbola;
}

void expectConic(const Loaded& lesson, Conic expected) {
  const Round round = roundSolid(lesson.solid);
  EXPECT_EQ(conicOf(round, lesson.section.faces.front()), expected);
  int onSides = 0;
  for (std::size_t i = 0; i < lesson.section.vertices.size(); ++i) {
    if (round.onCap[lesson.section.faces.front().ring[i]]) continue;
    ++onSides;
    EXPECT_NEAR(offSurface(round, at(lesson.section.vertices[i])), 0, exact) << "corner " << i + 1;
  }
  EXPECT_GE(onSides, 20);
}

}  // namespace

TEST(Lessons, SectionsHaveTheShapesTheirNamesSay) {
  struct Row {
    const char* name;
    std::size_t corners;
    void (*check)(const std::vector<Vec3>&);
  };
  const Row polygons[] = {
      {"dreieck", 3, expectRegular},           {"rechteck", 4, expectRectangle},
      {"trapez", 4, expectIsoscelesTrapezoid}, {"fuenfeck", 5, nullptr},
      {"sechseck", 6, expectRegular},          {"quadrat", 4, expectRegular},
      {"okta6eck", 6, expectRegular},
  };
  for (const Row& row : polygons) {
    SCOPED_TRACE(row.name);
    const Loaded lesson = loadLesson(row.name);
    const std::vector<Vec3> corners = cornersOf(lesson.section);
    ASSERT_EQ(corners.size(), row.corners);
    if (row.check != nullptr) row.check(corners);
  }
  const std::pair<const char*, Conic> conics[] = {{"kellipse", Conic::ellipse},
                                                  {"parabel", Conic::parabola},
                                                  {"hyperbel", Conic::hyperbola},
                                                  {"zellipse", Conic::ellipse}};
  for (const auto& [name, conic] : conics) {
    SCOPED_TRACE(name);
    const Loaded lesson = loadLesson(name);
    ASSERT_FALSE(lesson.section.vertices.empty());
    expectConic(lesson, conic);
  }
}

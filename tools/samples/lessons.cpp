#include "lessons.h"

#include <cstdlib>

#include "geometry/plane.h"
#include "model/preparation.h"
#include "model/work_file.h"
#include "shapes.h"

namespace {

CornerMix corner(int k) {
  return {{k, 1.0}};
}

CornerMix between(int p, int q, double t) {
  return {{p, 1 - t}, {q, t}};
}

CornerMix middle(int p, int q) {
  return between(p, q, 0.5);
}

// The point plus s times the direction from corner p to corner q.
CornerMix shifted(CornerMix point, int p, int q, double s) {
  point.push_back({q, s});
  point.push_back({p, -s});
  return point;
}

Vertex placed(const Solid& solid, const CornerMix& mix) {
  Vertex point;
  for (const auto& [k, w] : mix) {
    const Vertex& v = solid.vertices[static_cast<std::size_t>(k)];
    point.x += w * v.x;
    point.y += w * v.y;
    point.z += w * v.z;
  }
  return point;
}

// Corners of the cone and the cylinder: base ring 0 .. 63, then the apex 64 or the top ring
// 64 .. 127. The cuts are symmetric about the plane through the axis and corner 11, which
// turns towards the eye in the stored view, so that the sections face it.
constexpr int front = 11, quarter = front + 16, back = front + 32, threeQuarters = front + 48;
constexpr int apex = roundSides;

std::vector<Lesson> cubeLessons() {
  // cube.fig's corners: A .. D the bottom ring, E .. H above them.
  enum { A, B, C, D, E, F, G, H };
  return {
      {"dreieck", cubeFigure(), {corner(B), corner(E), corner(G)}},
      {"rechteck", cubeFigure(), {corner(A), corner(B), corner(G)}},
      {"trapez", cubeFigure(), {corner(A), middle(E, F), middle(F, G)}},
      {"fuenfeck", cubeFigure(), {middle(A, B), middle(B, C), corner(H)}},
      {"sechseck", cubeFigure(), {middle(A, B), middle(B, C), middle(C, G)}},
  };
}

std::vector<Lesson> roundLessons() {
  const Solid cone = coneFigure(roundSides, 2);
  const Solid cylinder = prismFigure(roundSides, 2);
  // Across the symmetry plane.
  const auto across = [](CornerMix p) {
    return shifted(std::move(p), threeQuarters, quarter, 0.5);
  };
  const CornerMix low = between(apex, front, 0.75), high = between(apex, back, 0.35);
  const CornerMix parabolaTop = between(apex, back, 0.5);
  const CornerMix hyperbolaFoot = between(front, back, 0.25);
  return {
      {"kellipse", cone, {low, high, across(low)}},
      {"parabel", cone, {parabolaTop, shifted(parabolaTop, apex, front, 1), across(parabolaTop)}},
      {"hyperbel", cone, {hyperbolaFoot, across(hyperbolaFoot), between(front, apex, 0.5)}},
      {"zellipse",
       cylinder,
       {between(front, roundSides + front, 0.2), between(back, roundSides + back, 0.8),
        across(between(front, roundSides + front, 0.2))}},
  };
}

}  // namespace

std::vector<Lesson> lessons() {
  std::vector<Lesson> all = cubeLessons();
  all.push_back({"quadrat", tetrahedronFigure(), {middle(0, 1), middle(0, 2), middle(1, 3)}});
  all.push_back({"okta6eck", octahedronFigure(), {middle(0, 3), middle(0, 5), middle(2, 5)}});
  for (Lesson& lesson : roundLessons()) all.push_back(std::move(lesson));
  return all;
}

std::string lessonText(const Lesson& lesson) {
  Solid solid = turnedFigure(lesson.figure);
  if (!prepareFigSolid(solid, 0.05, nullptr)) std::abort();
  Solid section;
  planeFromPoints(placed(solid, lesson.points[0]), placed(solid, lesson.points[1]),
                  placed(solid, lesson.points[2]), true, section);
  return workFileText(solid, section, true);
}

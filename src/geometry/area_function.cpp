#include "geometry/area_function.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/plane.h"
#include "geometry/rotation.h"
#include "model/corner_box.h"

namespace {

// Points and heights closer than this fraction of the solid's size count as one.
constexpr double hairFraction = 1e-9;
// Corners of a section closer than this fraction of the solid's size count as one corner:
// corners of the solid that should coincide lie this far apart when their coordinates are
// written with six decimals, as a .p file has them.
constexpr double cornerFraction = 1e-6;

constexpr double degreesPerRadian = 180 / std::numbers::pi;

Vec3 normalOf(const Face& plane) {
  return {plane.a, plane.b, plane.c};
}

// Half the diagonal of the solid's bounding box.
double sizeOf(const Solid& solid) {
  const CornerBox box = cornerBoxOf(solid);
  return length(box.high - box.low) / 2;
}

// A unit vector at right angles to the unit vector n.
Vec3 perpendicularTo(Vec3 n) {
  const Vec3 axis = std::abs(n.x) <= std::abs(n.y) && std::abs(n.x) <= std::abs(n.z) ? Vec3{1, 0, 0}
                    : std::abs(n.y) <= std::abs(n.z)                                 ? Vec3{0, 1, 0}
                                                     : Vec3{0, 0, 1};
  const Vec3 p = cross(n, axis);
  return (1 / length(p)) * p;
}

// The points where the plane meets the solid, each once: the vertices within a hair of it,
// and the crossings of the edges whose ends lie beyond a hair on either side (so the
// crossing's divisor is never below two hairs).
std::vector<Vec3> meetingPoints(const Solid& solid, const std::vector<double>& rise, double hair) {
  std::vector<Vec3> points;
  const auto add = [&](Vec3 p) {
    for (const Vec3& known : points) {
      const Vec3 gap = known - p;
      if (dot(gap, gap) <= hair * hair) return;
    }
    points.push_back(p);
  };
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    if (std::abs(rise[v]) <= hair) add(positionOfVertex(solid.vertices[v]));
  }
  for (const Edge& edge : solid.edges) {
    const double r1 = rise[static_cast<std::size_t>(edge.v1)];
    const double r2 = rise[static_cast<std::size_t>(edge.v2)];
    if (!((r1 < -hair && r2 > hair) || (r1 > hair && r2 < -hair))) continue;
    const double m = r1 / (r1 - r2);
    const Vec3 a = positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v1)]);
    const Vec3 b = positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v2)]);
    add((1 - m) * a + m * b);
  }
  return points;
}

// The corners of the points, in their order: each but those within the radius of one
// kept before.
std::vector<Vec3> distinctCorners(const std::vector<Vec3>& points, double radius) {
  std::vector<Vec3> corners;
  for (const Vec3& p : points) {
    const bool known = std::any_of(corners.begin(), corners.end(), [&](const Vec3& q) {
      const Vec3 gap = q - p;
      return dot(gap, gap) <= radius * radius;
    });
    if (!known) corners.push_back(p);
  }
  return corners;
}

// The points, which lie on the boundary of a convex polygon in the plane of the unit
// normal, ordered around it by their angle about their centroid: the polygon's area from
// all of them, its corners as those further apart than the radius.
ExactSection polygonOf(const std::vector<Vec3>& points, Vec3 normal, double cornerRadius) {
  ExactSection section;
  if (points.empty()) return section;
  Vec3 centre;
  for (const Vec3& p : points) centre = centre + p;
  centre = (1 / static_cast<double>(points.size())) * centre;
  const Vec3 e1 = perpendicularTo(normal), e2 = cross(normal, e1);
  struct Placed {
    double angle, x, y;
    Vec3 point;
  };
  std::vector<Placed> placed;
  for (const Vec3& p : points) {
    const double x = dot(p - centre, e1), y = dot(p - centre, e2);
    placed.push_back({std::atan2(y, x), x, y, p});
  }
  std::sort(placed.begin(), placed.end(),
            [](const Placed& p, const Placed& q) { return p.angle < q.angle; });
  double twice = 0;
  std::vector<Vec3> ordered;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    const Placed& q = placed[(i + 1) % placed.size()];
    twice += p.x * q.y - q.x * p.y;
    ordered.push_back(p.point);
  }
  section.area = std::abs(twice) / 2;
  section.corners = distinctCorners(ordered, cornerRadius);
  return section;
}

std::vector<double> risesOver(const Solid& solid, const Face& plane) {
  std::vector<double> rise;
  rise.reserve(solid.vertices.size());
  for (const Vertex& v : solid.vertices)
    rise.push_back(dot(normalOf(plane), positionOfVertex(v)) - plane.d);
  return rise;
}

// The values in ascending order, each within a hair of the one before dropped.
std::vector<double> mergedAscending(std::vector<double> values, double hair) {
  std::sort(values.begin(), values.end());
  std::vector<double> merged;
  for (const double value : values) {
    if (merged.empty() || value > merged.back() + hair) merged.push_back(value);
  }
  return merged;
}

// The parameters in [0, 180] degrees where the turned plane passes a vertex. The plane's
// height over a vertex is alpha + beta cos(angle) + gamma sin(angle); a vertex on the axis
// is on every plane and passes none.
std::vector<double> turnBreakpoints(const Solid& solid, Vec3 n, const TurnAxis& axis, double hair) {
  const Vec3 p = positionOfVertex(axis.first);
  const Vec3 along = positionOfVertex(axis.second) - p;
  const Vec3 u = (1 / length(along)) * along;
  const Vec3 across = n - dot(u, n) * u, side = cross(u, n);
  std::vector<double> angles;
  for (const Vertex& v : solid.vertices) {
    const Vec3 w = positionOfVertex(v) - p;
    const double alpha = dot(u, n) * dot(u, w), beta = dot(across, w), gamma = dot(side, w);
    const double radius = std::hypot(beta, gamma);
    if (radius <= hair || std::abs(alpha) > radius) continue;
    const double centre = std::atan2(gamma, beta), spread = std::acos(-alpha / radius);
    for (const double root : {centre - spread, centre + spread}) {
      double angle = std::fmod(root, 2 * std::numbers::pi);
      if (angle < 0) angle += 2 * std::numbers::pi;
      // A hair off the start (either side) or the half turn is there.
      if (angle < hairFraction || angle > 2 * std::numbers::pi - hairFraction) angle = 0;
      if (std::abs(angle - std::numbers::pi) < hairFraction) angle = std::numbers::pi;
      if (angle <= std::numbers::pi) angles.push_back(angle * degreesPerRadian);
    }
  }
  return angles;
}

// A family ready to sample: its start plane with a unit normal, the heights of the
// vertices over the start plane (for a shift), the hairs of length and parameter, and the
// distance within which corners count as one.
struct Sampler {
  const Solid& solid;
  PlaneFamily family;
  std::vector<double> startRise;
  double hair = 0;
  double parameterHair = 0;
  double cornerRadius = 0;

  std::vector<double> rises(double parameter) const {
    if (family.axis) return risesOver(solid, familyPlane(family, parameter));
    std::vector<double> rise = startRise;
    for (double& r : rise) r -= parameter;
    return rise;
  }

  ExactSection section(double parameter) const {
    const Face plane = familyPlane(family, parameter);
    return polygonOf(meetingPoints(solid, rises(parameter), hair), normalOf(plane), cornerRadius);
  }

  bool meets(double parameter) const {
    const std::vector<double> rise = rises(parameter);
    const auto [low, high] = std::minmax_element(rise.begin(), rise.end());
    return *low <= hair && *high >= -hair;
  }

  // Ascending and merged: every parameter where the plane passes a vertex.
  std::vector<double> breakpoints() const {
    if (family.axis) {
      return mergedAscending(turnBreakpoints(solid, normalOf(family.start), *family.axis, hair),
                             parameterHair);
    }
    return mergedAscending(startRise, parameterHair);
  }
};

std::optional<Sampler> samplerOf(const Solid& solid, const PlaneFamily& family) {
  Sampler sampler{solid, family, {}, 0, 0, 0};
  if (solid.vertices.empty() || !normalizePlane(sampler.family.start)) return std::nullopt;
  if (family.axis && !rotationAboutAxis(family.axis->first, family.axis->second, 0, 1)) {
    return std::nullopt;
  }
  const double size = sizeOf(solid);
  sampler.hair = hairFraction * size;
  sampler.cornerRadius = cornerFraction * size;
  sampler.parameterHair = family.axis ? hairFraction * degreesPerRadian : sampler.hair;
  sampler.startRise = risesOver(solid, sampler.family.start);
  return sampler;
}

// The first run of parameters, from bound to bound, where the planes meet the solid; the
// planes change from meeting to missing only where they pass a vertex, at a bound.
bool meetingRange(const Sampler& sampler, const std::vector<double>& bounds, AreaCurve& curve) {
  std::size_t start = 0;
  while (start < bounds.size() && !sampler.meets(bounds[start])) ++start;
  if (start == bounds.size()) return false;
  std::size_t end = start;
  while (end + 1 < bounds.size() && sampler.meets((bounds[end] + bounds[end + 1]) / 2)) ++end;
  curve.first = bounds[start];
  curve.last = bounds[end];
  return true;
}

// The evenly spread parameters of the range and its breakpoints, ascending; an even one
// within a hair of a breakpoint gives way to it.
std::vector<double> sampleParameters(const AreaCurve& curve, int sampleCount, double hair) {
  std::vector<double> parameters = curve.breakpoints;
  const double width = curve.last - curve.first;
  for (int i = 0; i < sampleCount; ++i) {
    const double t =
        i == sampleCount - 1 ? curve.last : curve.first + width * i / (sampleCount - 1);
    const auto next = std::lower_bound(curve.breakpoints.begin(), curve.breakpoints.end(), t);
    const bool nearNext = next != curve.breakpoints.end() && *next - t <= hair;
    const bool nearBefore = next != curve.breakpoints.begin() && t - *(next - 1) <= hair;
    if (!nearNext && !nearBefore) parameters.push_back(t);
  }
  return mergedAscending(parameters, 0);
}

}  // namespace

Face familyPlane(const PlaneFamily& family, double parameter) {
  Face plane = planeOnly(family.start);
  normalizePlane(plane);
  if (!family.axis) {
    plane.d += parameter;
    return plane;
  }
  const double angle = parameter / degreesPerRadian;
  const TurnAxis& axis = *family.axis;
  if (const auto turn =
          rotationAboutAxis(axis.first, axis.second, std::sin(angle), std::cos(angle))) {
    const Rotation& m = *turn;
    const Vec3 n = normalOf(plane);
    plane.a = m[0] * n.x + m[1] * n.y + m[2] * n.z;
    plane.b = m[3] * n.x + m[4] * n.y + m[5] * n.z;
    plane.c = m[6] * n.x + m[7] * n.y + m[8] * n.z;
  }
  plane.d = dot(normalOf(plane), positionOfVertex(axis.first));
  return plane;
}

ExactSection exactSection(const Solid& solid, const Face& plane) {
  Face unit = planeOnly(plane);
  if (!normalizePlane(unit)) return {};
  const double size = sizeOf(solid);
  return polygonOf(meetingPoints(solid, risesOver(solid, unit), hairFraction * size),
                   normalOf(unit), cornerFraction * size);
}

AreaCurve areaCurve(const Solid& solid, const PlaneFamily& family, int sampleCount) {
  AreaCurve curve;
  const std::optional<Sampler> sampler = samplerOf(solid, family);
  if (!sampler) return curve;
  const std::vector<double> passes = sampler->breakpoints();
  std::vector<double> bounds = passes;
  if (family.axis) {
    bounds.push_back(0);
    bounds.push_back(halfTurnDegrees);
    bounds = mergedAscending(bounds, sampler->parameterHair);
  }
  if (!meetingRange(*sampler, bounds, curve)) return curve;
  for (const double t : passes) {
    if (t >= curve.first && t <= curve.last) curve.breakpoints.push_back(t);
  }
  for (const double t : sampleParameters(curve, sampleCount, sampler->parameterHair)) {
    const ExactSection section = sampler->section(t);
    curve.samples.push_back({t, section.area, static_cast<int>(section.corners.size())});
  }
  return curve;
}

double exactAreaIntegral(const Solid& solid, const Face& start) {
  const std::optional<Sampler> sampler = samplerOf(solid, PlaneFamily{start, std::nullopt});
  if (!sampler) return 0;
  const std::vector<double> passes = sampler->breakpoints();
  double integral = 0;
  double atStart = passes.empty() ? 0 : sampler->section(passes.front()).area;
  for (std::size_t i = 0; i + 1 < passes.size(); ++i) {
    const double a = passes[i], b = passes[i + 1];
    const double atEnd = sampler->section(b).area;
    integral += (b - a) / 6 * (atStart + 4 * sampler->section((a + b) / 2).area + atEnd);
    atStart = atEnd;
  }
  return integral;
}

double trapezoidIntegral(const std::vector<AreaSample>& samples) {
  double integral = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
    integral += (samples[i + 1].parameter - samples[i].parameter) *
                (samples[i].area + samples[i + 1].area) / 2;
  }
  return integral;
}

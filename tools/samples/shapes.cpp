/*
 * Builds solids as corner lists plus edges that refer to corners by index, and writes them out as
 * text. The corner order is therefore part of the data: the ring helpers append corners to a
 * shared figure, and the builders then join them by computed index. generatedSamples builds four
 * of the shapes and passes them through turnedFigure, which moves corners but leaves edges as they
 * are. figText comes last and changes the 0-based indices to the 1-based numbers of the file.
 */
#include "shapes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

Vertex at(double x, double y, double z) {
  Vertex v;
  v.x = x;
  v.y = y;
  v.z = z;
  return v;
}

void addEdge(Solid& figure, int p, int q) {
  figure.edges.push_back({p, q, EdgeKind::unclassified, 1});
}

// Corner k of a regular n-gon of radius 1 at height y, turned on by offset (in steps).
Vertex ringCorner(int k, int n, double y, double offset) {
  // An offset of 0.5 puts a corner halfway between two of an unshifted ring. With n = 3, k = 0 and
  // offset 0.5 the angle is 60 degrees, giving about (0.5, y, 0.866).
  const double angle = 2 * std::numbers::pi * (k + offset) / n;
  return at(std::cos(angle), y, std::sin(angle));
}

void addRing(Solid& figure, int sides, double y, double offset) {
  // Taken before any corner is added, so that a second ring links to its own corners and not to
  // those of the first.
  const int first = static_cast<int>(figure.vertices.size());
  for (int k = 0; k < sides; ++k) {
    figure.vertices.push_back(ringCorner(k, sides, y, offset));
    // The edge may name a corner that the next pass adds. The remainder closes the ring: with
    // first = 3 and sides = 3 the edges are 3-4, 4-5 and 5-3.
    addEdge(figure, first + k, first + (k + 1) % sides);
  }
}

// The point must not be the origin, where r is 0 and the division gives no usable corner.
Vertex unit(Vertex p) {
  const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  return at(p.x / r, p.y / r, p.z / r);
}

}  // namespace

Solid cubeFigure() {
  Solid cube;
  // Four corners go round at y = -1, then four at y = 1 in the same order, so corner k + 4 lies
  // above corner k. The edge table below depends on this order.
  for (const auto& [x, y, z] : std::array<std::array<double, 3>, 8>{{{-1, -1, 1},
                                                                     {1, -1, 1},
                                                                     {1, -1, -1},
                                                                     {-1, -1, -1},
                                                                     {-1, 1, 1},
                                                                     {1, 1, 1},
                                                                     {1, 1, -1},
                                                                     {-1, 1, -1}}}) {
    cube.vertices.push_back(at(x, y, z));
  }
  for (const auto& [p, q] : std::array<std::pair<int, int>, 12>{{{0, 1},
                                                                 {0, 3},
                                                                 {0, 4},
                                                                 {1, 2},
                                                                 {1, 5},
                                                                 {2, 3},
                                                                 {2, 6},
                                                                 {3, 7},
                                                                 {4, 5},
                                                                 {4, 7},
                                                                 {5, 6},
                                                                 {6, 7}}}) {
    addEdge(cube, p, q);
  }
  return cube;
}

Solid tetrahedronFigure() {
  Solid tetra;
  // These are alternate corners of the cube. Two of them differ in exactly two signs, so all six
  // distances are 2 * sqrt(2) and each pair is an edge.
  for (const auto& [x, y, z] :
       std::array<std::array<double, 3>, 4>{{{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}}) {
    tetra.vertices.push_back(at(x, y, z));
  }
  for (int p = 0; p < 4; ++p) {
    for (int q = p + 1; q < 4; ++q) addEdge(tetra, p, q);
  }
  return tetra;
}

Solid octahedronFigure() {
  Solid octa;
  for (const auto& [x, y, z] : std::array<std::array<double, 3>, 6>{
           {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}}) {
    octa.vertices.push_back(at(x, y, z));
  }
  // Every pair of corners on different axes is an edge.
  for (int p = 0; p < 6; ++p) {
    for (int q = p + 1; q < 6; ++q) {
      // Opposite corners are stored side by side, so half the index gives the axis. Corners 0 and
      // 1 both give 0 and are skipped; 1 and 2 give 0 and 1 and are joined. Of 15 pairs, 12
      // remain.
      if (p / 2 != q / 2) addEdge(octa, p, q);
    }
  }
  return octa;
}

Solid prismFigure(int sides, double height) {
  Solid prism;
  addRing(prism, sides, 0, 0);
  addRing(prism, sides, height, 0);
  // The bottom ring holds indices 0 to sides - 1, and the top corner above k is sides + k because
  // both rings use offset 0.
  for (int k = 0; k < sides; ++k) addEdge(prism, k, sides + k);
  return prism;
}

Solid coneFigure(int sides, double height) {
  Solid cone;
  addRing(cone, sides, 0, 0);
  cone.vertices.push_back(at(0, height, 0));
  // The apex was added straight after the ring, so its index is sides.
  for (int k = 0; k < sides; ++k) addEdge(cone, k, sides);
  return cone;
}

Solid antiprismFigure(int sides, double height) {
  Solid antiprism;
  addRing(antiprism, sides, 0, 0);
  addRing(antiprism, sides, height, 0.5);
  // The half-step offset places top corner k between bottom corners k and k + 1, and it is joined
  // to both. With three sides, top corner 5 is joined to 2 and, by the remainder, to 0.
  for (int k = 0; k < sides; ++k) {
    addEdge(antiprism, k, sides + k);
    addEdge(antiprism, (k + 1) % sides, sides + k);
  }
  return antiprism;
}

Solid geodesicSphereFigure(int frequency) {
  const double g = (1 + std::sqrt(5.0)) / 2;
  const std::array<Vertex, 12> ico{at(-1, g, 0), at(1, g, 0), at(-1, -g, 0), at(1, -g, 0),
                                   at(0, -1, g), at(0, 1, g), at(0, -1, -g), at(0, 1, -g),
                                   at(g, 0, -1), at(g, 0, 1), at(-g, 0, -1), at(-g, 0, 1)};
  const std::array<std::array<int, 3>, 20> faces{
      {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
       {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
       {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
  Solid sphere;
  // A division point is named by its three integer weights on the icosahedron's corners,
  // so that points shared by neighbouring faces are made once.
  std::map<std::array<int, 12>, int> known;
  // The weights add up to frequency, with i and j counting steps from face[0] towards the other
  // two corners. On an icosahedron edge the third weight is 0, so both faces that share the edge
  // produce the same key.
  const auto pointAt = [&](const std::array<int, 3>& face, int i, int j) {
    std::array<int, 12> weights{};
    weights[static_cast<std::size_t>(face[0])] += frequency - i - j;
    weights[static_cast<std::size_t>(face[1])] += i;
    weights[static_cast<std::size_t>(face[2])] += j;
    // The present size is the index the new corner will get, so the push_back below must follow
    // whenever the key was added.
    const auto [it, added] = known.try_emplace(weights, static_cast<int>(sphere.vertices.size()));
    if (added) {
      Vertex p;
      for (std::size_t c = 0; c < 12; ++c) {
        p.x += weights[c] * ico[c].x;
        p.y += weights[c] * ico[c].y;
        p.z += weights[c] * ico[c].z;
      }
      // The weighted sum is not divided by frequency, since scaling to length 1 removes that
      // factor anyway.
      sphere.vertices.push_back(unit(p));
    }
    return it->second;
  };
  // Edges along an icosahedron edge are met from both neighbouring faces. Storing the smaller
  // index first makes the two equal, so the set keeps one.
  std::set<std::pair<int, int>> edges;
  const auto link = [&](int p, int q) { edges.insert({std::min(p, q), std::max(p, q)}); };
  for (const auto& face : faces) {
    for (int i = 0; i < frequency; ++i) {
      // Only the small triangles pointing the same way as the face are visited; the inverted ones
      // between them are bounded by edges of these. A frequency of 0 gives an empty figure.
      for (int j = 0; i + j < frequency; ++j) {
        const int a = pointAt(face, i, j), b = pointAt(face, i + 1, j), c = pointAt(face, i, j + 1);
        link(a, b);
        link(b, c);
        link(c, a);
      }
    }
  }
  for (const auto& [p, q] : edges) addEdge(sphere, p, q);
  return sphere;
}

Vertex viewTurn(const Vertex& p) {
  constexpr double degree = std::numbers::pi / 180;
  const double y = -30 * degree, x = 20 * degree;
  const double x1 = std::cos(y) * p.x + std::sin(y) * p.z;
  const double z1 = -std::sin(y) * p.x + std::cos(y) * p.z;
  // Uses z1, the depth after the first turn, so the two turns can't be swapped. The point (1, 0,
  // 0) ends at about (0.866, -0.171, 0.470).
  return at(x1, std::cos(x) * p.y - std::sin(x) * z1, std::sin(x) * p.y + std::cos(x) * z1);
}

// Works on its own copy, so the caller's figure stays unturned.
Solid turnedFigure(Solid figure) {
  for (Vertex& v : figure.vertices) v = viewTurn(v);
  return figure;
}

std::string figText(const Solid& figure) {
  std::string text = std::to_string(figure.vertices.size()) + "\n";
  // A longer line would be cut by snprintf and lose its line break. Coordinates with one digit
  // before the point need at most 41 characters.
  char line[96];
  for (std::size_t k = 0; k < figure.vertices.size(); ++k) {
    const Vertex& v = figure.vertices[k];
    std::snprintf(line, sizeof line, "%c %.9f %.9f %.9f\n", static_cast<char>('A' + k % 26), v.x,
                  v.y, v.z);
    text += line;
  }
  text += std::to_string(figure.edges.size()) + "\n";
  for (const Edge& e : figure.edges) {
    // Edges go by corner number, as labels repeat after 26 corners. The edge {0, 1} is written as
    // "1 2".
    text += std::to_string(e.v1 + 1) + " " + std::to_string(e.v2 + 1) + "\n";
  }
  return text;
}

std::vector<std::pair<std::string, Solid>> generatedSamples() {
  // The sphere at frequency 5 has 252 corners and 750 edges. The antiprism's slanting edges are
  // about 1.887 long against 1.732 in its rings, so its side faces are isosceles, not equilateral.
  return {{"cylinder", turnedFigure(prismFigure(roundSides, 2))},
          {"cone", turnedFigure(coneFigure(roundSides, 2))},
          {"sphere", turnedFigure(geodesicSphereFigure(5))},
          {"antipr3", turnedFigure(antiprismFigure(3, 1.6))}};
}

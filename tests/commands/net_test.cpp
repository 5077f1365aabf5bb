// The unfolding of a solid into its net on the real kernel and screen, checked by the
// invariants of a net: one net face per face, each congruent to its face at the net's
// scale and seen from the same side, every fold shared by the two faces it joins, the
// area of the surface, and no overlap where the breadth-first net has none; and the
// trace of a cut on the net.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>

#include "command_fixture.h"
#include "commands/ansicht/net_command.h"
#include "commands/ansicht/net_unfolding.h"
#include "commands/ansicht/net_view.h"
#include "commands/common/point_picking.h"
#include "geometry/face_tree.h"
#include "geometry/plane.h"
#include "geometry/section.h"
#include "model/fig_file.h"
#include "model/vec3.h"
#include "model/work_file.h"
#include "platform/platform.h"
#include "program/transformations.h"
#include "sample_files.h"
#include "test_solids.h"
#include "view/projection.h"
#include "view/visibility.h"

namespace {

namespace fs = std::filesystem;

// Virtual time for the short pauses of the face-on turns.
constexpr const char* pauses = "mouse off\nwait 4000000000\n";
constexpr double eps = 1e-9;

struct Point {
  double x, y;
};

double distance(Point p, Point q) {
  return std::hypot(p.x - q.x, p.y - q.y);
}

double cross(Point o, Point p, Point q) {
  return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// The net as lengths: picture y divided by the picture shape, and scale net units to the
// model unit.
struct NetPicture {
  const Solid& net;
  double shape;
  double scale;
  Point at(int v) const {
    const Vertex& vertex = net.vertices[static_cast<std::size_t>(v)];
    return {vertex.sx / scale, vertex.sy / shape / scale};
  }
};

// For the face of the solid and its net face: the net vertex of every corner (the edges
// of both rings stand in the same order and keep their direction).
std::map<int, int> cornerMap(const Solid& solid, const Face& face, const Solid& net,
                             const Face& netFace) {
  std::map<int, int> map;
  for (std::size_t k = 0; k < face.ring.size(); ++k) {
    const Edge& e = solid.edges[static_cast<std::size_t>(face.ring[k])];
    const Edge& n = net.edges[static_cast<std::size_t>(netFace.ring[k])];
    for (const auto& [corner, placed] : {std::pair{e.v1, n.v1}, std::pair{e.v2, n.v2}}) {
      const auto [it, fresh] = map.emplace(corner, placed);
      EXPECT_EQ(it->second, placed) << "corner " << corner << " placed twice in one face";
    }
  }
  return map;
}

// The corners of a face in ring order, as indices of the solid.
std::vector<int> cycleOf(const Solid& solid, const Face& face) {
  std::vector<int> cycle;
  for (std::size_t k = 0; k < face.ring.size(); ++k) {
    const Edge& e = solid.edges[static_cast<std::size_t>(face.ring[k])];
    const Edge& next = solid.edges[static_cast<std::size_t>(face.ring[(k + 1) % face.ring.size()])];
    cycle.push_back(e.v1 == next.v1 || e.v1 == next.v2 ? e.v1 : e.v2);
  }
  return cycle;
}

double area3(const Solid& solid, const std::vector<int>& cycle) {
  Vec3 sum;
  const Vec3 o = positionOfVertex(solid.vertices[static_cast<std::size_t>(cycle[0])]);
  for (std::size_t i = 1; i + 1 < cycle.size(); ++i) {
    const Vec3 c =
        cross(positionOfVertex(solid.vertices[static_cast<std::size_t>(cycle[i])]) - o,
              positionOfVertex(solid.vertices[static_cast<std::size_t>(cycle[i + 1])]) - o);
    sum = {sum.x + c.x, sum.y + c.y, sum.z + c.z};
  }
  return length(sum) / 2;
}

// Signed area of a polygon of the net (positive counter-clockwise).
double signedArea(const std::vector<Point>& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum / 2;
}

// Two convex polygons of the same orientation overlap when no side of either separates
// them (touching along an edge or at a corner is no overlap).
bool separatedBySideOf(const std::vector<Point>& p, const std::vector<Point>& q, double sign) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    if (std::ranges::all_of(q, [&](Point x) { return sign * cross(a, b, x) < 1e-7; })) return true;
  }
  return false;
}
bool overlap(const std::vector<Point>& p, const std::vector<Point>& q, double sign) {
  return !separatedBySideOf(p, q, sign) && !separatedBySideOf(q, p, sign);
}

// The net's scale: net units (y divided by the picture shape) per model unit, measured on
// the first edge of the middle face.
double scaleOf(const Solid& solid, const Solid& net, double shape) {
  const Edge& e = solid.edges[static_cast<std::size_t>(solid.faces[0].ring[0])];
  const Edge& n = net.edges[static_cast<std::size_t>(net.faces[0].ring[0])];
  const NetPicture unit{net, shape, 1};
  return distance(unit.at(n.v1), unit.at(n.v2)) /
         length(positionOfVertex(solid.vertices[static_cast<std::size_t>(e.v1)]) -
                positionOfVertex(solid.vertices[static_cast<std::size_t>(e.v2)]));
}

// The net lies in the window of the transformation, its bounding box centred, with a
// margin of netMargin (a twentieth) of the window's width and height on every side and
// touching the margin on two opposite sides.
void expectFitsIn(const Solid& net, int transformation) {
  Glimit window, viewport;
  ASSERT_EQ(ginqnormtran(transformation, &window, &viewport), 0);
  ASSERT_FALSE(net.vertices.empty());
  const auto [left, right] = std::ranges::minmax(net.vertices, {}, &Vertex::sx);
  const auto [low, high] = std::ranges::minmax(net.vertices, {}, &Vertex::sy);
  const double width = window.xmax - window.xmin, height = window.ymax - window.ymin;
  EXPECT_NEAR(left.sx + right.sx, window.xmin + window.xmax, eps * width);
  EXPECT_NEAR(low.sy + high.sy, window.ymin + window.ymax, eps * height);
  const double across = (right.sx - left.sx) / width, up = (high.sy - low.sy) / height;
  const double room = 1 - 2 * netMargin;
  EXPECT_LE(across, room + eps);
  EXPECT_LE(up, room + eps);
  EXPECT_NEAR(std::max(across, up), room, eps);
}

struct NetCheck {
  bool overlaps = false;
};

// Every invariant of the net of solid (unfolded around its first face).
NetCheck expectNetOf(const Solid& solid, const Solid& net, double shape) {
  NetCheck check;
  EXPECT_EQ(net.faces.size(), solid.faces.size());
  if (net.faces.size() != solid.faces.size()) return check;
  const NetPicture picture{net, shape, scaleOf(solid, net, shape)};
  const std::vector<FaceTreeEntry> tree = buildFaceTree(solid);
  double surface = 0, netArea = 0;
  std::vector<std::vector<Point>> polygons;
  for (std::size_t q = 0; q < tree.size(); ++q) {
    SCOPED_TRACE("net face " + std::to_string(q));
    const Face& face = solid.faces[static_cast<std::size_t>(tree[q].face)];
    const Face& netFace = net.faces[q];
    const std::map<int, int> corners = cornerMap(solid, face, net, netFace);
    // Congruent: every distance between two corners is the same in the net.
    for (const auto& [u, nu] : corners) {
      for (const auto& [w, nw] : corners) {
        const Vec3 d = positionOfVertex(solid.vertices[static_cast<std::size_t>(u)]) -
                       positionOfVertex(solid.vertices[static_cast<std::size_t>(w)]);
        EXPECT_NEAR(distance(picture.at(nu), picture.at(nw)), length(d), eps);
      }
    }
    std::vector<Point> polygon;
    for (const int corner : cycleOf(solid, face)) polygon.push_back(picture.at(corners.at(corner)));
    surface += area3(solid, cycleOf(solid, face));
    netArea += std::abs(signedArea(polygon));
    polygons.push_back(polygon);
    if (tree[q].parent >= 0) {
      const EdgeRef fold = netFace.ring[static_cast<std::size_t>(tree[q].childEdge)];
      const Face& parent = net.faces[static_cast<std::size_t>(tree[q].parent)];
      EXPECT_EQ(fold, parent.ring[static_cast<std::size_t>(tree[q].parentEdge)]);
      const auto holders = std::ranges::count_if(
          net.faces, [&](const Face& f) { return std::ranges::count(f.ring, fold) > 0; });
      EXPECT_EQ(holders, 2);
    }
  }
  // Seen from the same side: all corner cycles turn the same way.
  const double sign = signedArea(polygons[0]) > 0 ? 1 : -1;
  for (std::size_t q = 0; q < polygons.size(); ++q) {
    EXPECT_GT(sign * signedArea(polygons[q]), 0) << "net face " << q << " is mirrored";
  }
  EXPECT_NEAR(netArea, surface, 1e-9 * surface);
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    for (std::size_t q = p + 1; q < polygons.size(); ++q) {
      if (overlap(polygons[p], polygons[q], sign)) check.overlaps = true;
    }
  }
  return check;
}

class NetTest : public CommandTest {
 protected:
  // The net of the solid around its face at index middle; the net slot holds it.
  const Solid& unfold(const Solid& solid, std::size_t middle, const Solid& cut = {}) {
    SolidSlots& s = slots();
    s.workSolid = solid;
    std::rotate(s.workSolid.faces.begin(), s.workSolid.faces.begin() + static_cast<long>(middle),
                s.workSolid.faces.begin() + static_cast<long>(middle) + 1);
    corners.clear();
    unfoldNet(program(), cut, corners, rightView);
    EXPECT_TRUE(s.section.vertices.empty());
    return s.netSolid;
  }
  NetCorners corners;
};

Solid sample(const fs::path& file) {
  Solid solid;
  EXPECT_TRUE(readFigFile(file, solid, 0.05, {})) << file;
  return solid;
}

}  // namespace

// Every sample solid (as shipped, upright and turned), the cube as built, nearly face-on
// and turned, and a prism of 100 faces, around every middle face (a spread of them for the
// large solids): the invariants hold, none of these nets overlaps itself, and each fills
// the right view, centred.
TEST_F(NetTest, InvariantsOnEverySolidAndMiddleFace) {
  const std::vector<Point> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ASSERT_TRUE(overlap(square, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, 1));
  ASSERT_FALSE(overlap(square, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, 1));
  start(pauses);
  std::vector<std::pair<std::string, Solid>> solids = {
      {"cube", cube()},
      {"cube nearly face-on", turned(cube(), 0.02, 0.03)},
      {"cube turned", turned(cube(), 0.5, 0.7)},
      {"prism of 100 faces", regularPrism(98)}};
  std::vector<fs::path> files = sampleSolidFiles(VISTRANO_FIGURES);
  for (const fs::directory_entry& file : fs::directory_iterator(VISTRANO_UPRIGHT)) {
    if (file.path().extension() == ".fig") files.push_back(file.path());
  }
  for (const fs::path& file : files) {
    solids.emplace_back(file.string(), sample(file));
    solids.emplace_back(file.string() + " turned", turned(solids.back().second, 0.5, 0.7));
  }
  std::set<std::string> overlapping;
  for (const auto& [name, solid] : solids) {
    // Every face of the small solids in the middle; six spread over the faces of a large one.
    const std::size_t faces = solid.faces.size();
    const std::size_t step = faces <= 30 ? 1 : faces / 6;
    for (std::size_t middle = 0; middle < faces; middle += step) {
      const std::string row = name + ", middle face " + std::to_string(middle);
      SCOPED_TRACE(row);
      const Solid& net = unfold(solid, middle);
      if (expectNetOf(slots().workSolid, net, program().view.pictureShape).overlaps) {
        overlapping.insert(row);
      }
      expectFitsIn(net, 19);
    }
  }
  EXPECT_EQ(overlapping, std::set<std::string>{});
}

// The cube as built (axis-aligned, four faces seen edge-on) and turned, the bottom face in
// the middle: the four sides hang on its edges, the top on the first side, opposite the
// bottom, the whole a cross.
TEST_F(NetTest, CubeAroundItsBottomIsACross) {
  start(pauses);
  for (const bool turn : {false, true}) {
    SCOPED_TRACE(turn ? "turned" : "as built");
    const Solid solid = turn ? turned(cube(), 0.5, 0.7) : cube();
    const auto bottom = std::ranges::find_if(solid.faces, [](const Face& f) { return f.b < -0.5; });
    ASSERT_NE(bottom, solid.faces.end());
    const Solid& net = unfold(solid, static_cast<std::size_t>(bottom - solid.faces.begin()));
    const Solid& moved = slots().workSolid;
    expectNetOf(moved, net, program().view.pictureShape);
    const std::vector<FaceTreeEntry> tree = buildFaceTree(moved);
    for (std::size_t q = 1; q <= 4; ++q) EXPECT_EQ(tree[q].parent, 0);
    ASSERT_EQ(tree[5].parent, 1);
    auto centre = [&](std::size_t q) {
      Point sum{0, 0};
      for (const EdgeRef e : net.faces[q].ring) {
        const Vertex& v =
            net.vertices[static_cast<std::size_t>(net.edges[static_cast<std::size_t>(e)].v1)];
        sum = {sum.x + v.sx / 4, sum.y + v.sy / 4};
      }
      return sum;
    };
    const Point middle = centre(0), side = centre(1), top = centre(5);
    EXPECT_NEAR(top.x, 2 * side.x - middle.x, eps);
    EXPECT_NEAR(top.y, 2 * side.y - middle.y, eps);
  }
}

// A cut off a corner of the cube's bottom: its trace is three segments of kind 7 around
// that corner of the net, each as long as the cut's side at the net's scale, every end at
// its distance from the corner along its edge. Without names only the cut's corners have
// letters, from "A" (the corner on the edge between two faces that are not joined in the
// net appears twice); with names every corner of the net has one letter, and the cut's
// corners follow the cube's eight.
TEST_F(NetTest, CornerCutTraceAndLetters) {
  start(pauses);
  for (const bool names : {false, true}) {
    SCOPED_TRACE(names ? "names on" : "names off");
    program().settings.showNames = names;
    Solid solid = turned(cube(), 0.5, 0.7);
    const auto bottom = std::ranges::find_if(solid.faces, [](const Face& f) { return f.b < -0.5; });
    std::rotate(solid.faces.begin(), bottom, bottom + 1);
    // The first corner of the bottom, its two bottom neighbours and the one above it.
    const Edge& first = solid.edges[static_cast<std::size_t>(solid.faces[0].ring[0])];
    const int cutOff = first.v1;
    const Vec3 at = positionOfVertex(solid.vertices[static_cast<std::size_t>(cutOff)]);
    std::vector<Vec3> along;
    for (const Edge& e : solid.edges) {
      if (e.v1 != cutOff && e.v2 != cutOff) continue;
      const Vec3 other =
          positionOfVertex(solid.vertices[static_cast<std::size_t>(e.v1 == cutOff ? e.v2 : e.v1)]);
      along.push_back(0.5 * (other - at));
    }
    ASSERT_EQ(along.size(), 3u);
    const double t[3] = {0.5, 0.8, 1.1};
    std::vector<Vertex> ends;
    for (int i = 0; i < 3; ++i) {
      const Vec3 p{at.x + t[i] * along[i].x, at.y + t[i] * along[i].y, at.z + t[i] * along[i].z};
      ends.push_back(point(p.x, p.y, p.z));
    }
    Solid cut;
    planeFromPoints(ends[0], ends[1], ends[2], true, cut);
    ASSERT_TRUE(computeSection(cut, solid, 0.05));
    ASSERT_EQ(cut.vertices.size(), 3u);
    const Solid& net = unfold(solid, 0, cut);
    const double shape = program().view.pictureShape;
    const NetPicture picture{net, shape, scaleOf(slots().workSolid, net, shape)};
    // The net vertex of the corner: the first end of the bottom's first edge.
    const Point centre = picture.at(net.edges[static_cast<std::size_t>(net.faces[0].ring[0])].v1);
    std::multiset<long> lengths;
    for (const Edge& e : net.edges) {
      if (e.kind != EdgeKind::sectionSide) continue;
      lengths.insert(std::lround(1e6 * distance(picture.at(e.v1), picture.at(e.v2))));
      for (const int end : {e.v1, e.v2}) {
        const int label = corners[static_cast<std::size_t>(end)].label - (names ? 8 : 0);
        ASSERT_GE(label, 1);
        ASSERT_LE(label, 3);
        const Vec3 corner = positionOfVertex(cut.vertices[static_cast<std::size_t>(label - 1)]);
        EXPECT_NEAR(distance(picture.at(end), centre), length(corner - at), eps);
      }
    }
    auto side = [&](int i, int j) { return std::lround(1e6 * std::hypot(t[i], t[j])); };
    EXPECT_EQ(lengths, (std::multiset<long>{side(0, 1), side(1, 2), side(0, 2)}));
    std::multiset<int> lettered;
    for (const NetCorner& corner : corners) {
      if (corner.label >= 1) lettered.insert(corner.label);
    }
    if (names) {
      EXPECT_EQ(lettered.size(), net.vertices.size());
      EXPECT_EQ(*lettered.rbegin(), 11);
    } else {
      EXPECT_EQ(lettered.size(), 4u);
      EXPECT_EQ(lettered.count(1) + lettered.count(2) + lettered.count(3), 4u);
    }
    for (std::size_t i = 0; i < net.vertices.size(); ++i) {
      for (std::size_t j = i + 1; j < net.vertices.size(); ++j) {
        EXPECT_GT(std::hypot(net.vertices[i].sx - net.vertices[j].sx,
                             net.vertices[i].sy - net.vertices[j].sy),
                  0.005);
      }
    }
  }
}

namespace {

// Whether the side of the section runs along an edge of the solid, from corner to corner.
bool alongAnEdge(const Solid& section, const Edge& side, const Solid& solid) {
  const Vec3 p = positionOfVertex(section.vertices[static_cast<std::size_t>(side.v1)]);
  const Vec3 q = positionOfVertex(section.vertices[static_cast<std::size_t>(side.v2)]);
  auto at = [&](int v, Vec3 x) {
    return length(positionOfVertex(solid.vertices[static_cast<std::size_t>(v)]) - x) < 1e-6;
  };
  return std::ranges::any_of(solid.edges, [&](const Edge& e) {
    return (at(e.v1, p) && at(e.v2, q)) || (at(e.v1, q) && at(e.v2, p));
  });
}

}  // namespace

// The trace on the net is the section's sides, each on the face it lies in, however close
// the cut passes to other faces: the lessons, among them the ellipse on the cone whose side
// faces are narrower than the tolerance, and the cube of edge 2.5 cut at a corner through
// its edges at 24 %, 36 % and 1 % of their length, the last corner 0.025 from the face
// across. Every side shows once, as long as it is; one along an edge of the solid may show
// on both faces of that edge. Around several middle faces.
TEST_F(NetTest, TraceIsTheSidesOfTheSectionOnTheirFaces) {
  start(pauses);
  struct Row {
    std::string name;
    Solid solid, section;
  };
  std::vector<Row> rows;
  for (const char* name : {"kellipse", "zellipse", "parabel", "hyperbel", "dreieck", "fuenfeck",
                           "okta6eck", "quadrat", "rechteck", "sechseck", "trapez"}) {
    Row lesson{name, {}, {}};
    const fs::path file = fs::path(VISTRANO_FIGURES) / (std::string(name) + ".p");
    ASSERT_TRUE(readWorkFile(file, lesson.solid, lesson.section));
    rows.push_back(std::move(lesson));
  }
  {
    Row corner{"cube cut at a corner", cube(), {}};
    for (Vertex& v : corner.solid.vertices) v = point(1.25 * v.x, 1.25 * v.y, 1.25 * v.z);
    for (Face& f : corner.solid.faces) f.d *= 1.25;
    const double c = 1.25;
    planeFromPoints(point(c - 0.6, c, c), point(c, c - 0.9, c), point(c, c, c - 0.025), true,
                    corner.section);
    rows.push_back(std::move(corner));
  }
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(computeSection(row.section, row.solid, 0.05));
    std::multiset<long> sides;
    std::size_t along = 0;
    for (const Edge& e : row.section.edges) {
      const Vec3 d = positionOfVertex(row.section.vertices[static_cast<std::size_t>(e.v1)]) -
                     positionOfVertex(row.section.vertices[static_cast<std::size_t>(e.v2)]);
      sides.insert(std::lround(1e6 * length(d)));
      if (alongAnEdge(row.section, e, row.solid)) ++along;
    }
    const std::size_t faces = row.solid.faces.size();
    for (std::size_t middle = 0; middle < faces; middle += faces <= 6 ? 1 : faces / 4) {
      SCOPED_TRACE("middle face " + std::to_string(middle));
      const Solid& net = unfold(row.solid, middle, row.section);
      const double shape = program().view.pictureShape;
      const NetPicture picture{net, shape, scaleOf(slots().workSolid, net, shape)};
      std::multiset<long> trace;
      for (const Edge& e : net.edges) {
        if (e.kind == EdgeKind::sectionSide) {
          trace.insert(std::lround(1e6 * distance(picture.at(e.v1), picture.at(e.v2))));
        }
      }
      expectFitsIn(net, 19);
      for (const long side : sides) EXPECT_GE(trace.count(side), sides.count(side)) << side;
      EXPECT_LE(trace.size(), sides.size() + along);
      EXPECT_EQ(std::set<long>(trace.begin(), trace.end()),
                std::set<long>(sides.begin(), sides.end()));
    }
  }
}

// The finished net fills the picture area, centred, for every sample solid and lesson (with
// its cut).
TEST_F(NetTest, FinishedNetFillsThePicture) {
  for (const char* name :
       {"antipr3.fig", "cone.fig",    "cube.fig",   "cubocta.fig", "cuboid.fig",   "cylinder.fig",
        "dodeca.fig",  "frustum.fig", "house.fig",  "icosa.fig",   "oblique.fig",  "octa.fig",
        "prism3.fig",  "prism4.fig",  "prism5.fig", "prism6.fig",  "pyramid3.fig", "pyramid4.fig",
        "sphere.fig",  "tetra.fig",   "dreieck.p",  "fuenfeck.p",  "hyperbel.p",   "kellipse.p",
        "okta6eck.p",  "parabel.p",   "quadrat.p",  "rechteck.p",  "sechseck.p",   "trapez.p",
        "zellipse.p"}) {
    SCOPED_TRACE(name);
    const fs::path path = fs::path(VISTRANO_FIGURES) / name;
    Solid solid, cut;
    if (path.extension() == ".fig") {
      solid = sample(path);
    } else {
      ASSERT_TRUE(readWorkFile(path, solid, cut));
      ASSERT_TRUE(computeSection(cut, solid, 0.05));
    }
    start("mouse off\nwait 4000000000\nkey Return\n");
    unfold(solid, 0, cut);
    netView(program(), corners);
    expectFitsIn(slots().netSolid, 1);
  }
}

// Enlarging stops before any corner of the net leaves -10..10, shrinking before the net
// becomes smaller than a few pixels; a refused step changes nothing.
TEST_F(NetTest, ZoomStopsAtItsLimits) {
  start(pauses);
  unfold(turned(cube(), 0.5, 0.7), 2);
  Solid& net = slots().netSolid;
  auto reach = [&] {
    double r = 0;
    for (const Vertex& v : net.vertices) r = std::max({r, std::abs(v.sx), std::abs(v.sy)});
    return r;
  };
  auto extent = [&] {
    const auto [left, right] = std::ranges::minmax(net.vertices, {}, &Vertex::sx);
    const auto [low, high] = std::ranges::minmax(net.vertices, {}, &Vertex::sy);
    return std::max(right.sx - left.sx, high.sy - low.sy);
  };
  int steps = 0;
  while (steps < 1000 && zoomNet(program(), 1.05)) ++steps;
  EXPECT_GT(steps, 10);
  EXPECT_LE(reach(), netReach);
  EXPECT_GT(reach() * 1.05, netReach);
  steps = 0;
  while (steps < 1000 && zoomNet(program(), 0.95)) ++steps;
  EXPECT_GT(steps, 10);
  EXPECT_GE(extent(), netLeast);
  EXPECT_LT(extent() * 0.95, netLeast);
  const std::vector<Vertex> before = net.vertices;
  EXPECT_FALSE(zoomNet(program(), 0.95));
  EXPECT_EQ(net.vertices.front().sx, before.front().sx);
}

// The script ending during the unfolding (as when the window is closed) leaves the
// projection, the cut and the settings as they were, and no net.
TEST_F(NetTest, EndingDuringTheUnfoldingPutsEverythingBack) {
  start("mouse off\nwait 1000\n");
  loadCube(true);
  program().view.centralView = true;
  program().view.stereoView = true;
  const std::vector<double> cut = coordinatesOf(slots().section);
  const std::size_t cornerCount = slots().section.vertices.size();
  EXPECT_THROW(buildNet(program(), rightView), ShutdownRequest);
  EXPECT_TRUE(program().view.centralView);
  EXPECT_TRUE(program().view.stereoView);
  EXPECT_EQ(program().pick.snapTolerance, 0.05);
  EXPECT_EQ(slots().section.vertices.size(), cornerCount);
  EXPECT_EQ(coordinatesOf(slots().section), cut);
  EXPECT_TRUE(slots().netSolid.faces.empty());
}

// The face choice keeps the face the point was picked on: a point inside a face, so near
// an edge that it lies within the tolerance of the neighbour's plane too (possible close
// to the eye in central projection), chooses that face, not the neighbour that comes
// first in the list.
TEST_F(NetTest, FaceChoiceKeepsThePickedFace) {
  Solid solid = turned(cube(), 0.5, 0.7);
  for (Vertex& v : solid.vertices) v = point(1.5 * v.x, 1.5 * v.y, 1.5 * v.z);
  for (Face& f : solid.faces) f.d *= 1.5;
  ViewState view;
  view.centralView = true;
  view.eyeDistance = 3.0f;
  // The edge nearest the eye between two front faces; the point 0.045 inside the later.
  const Vec3 eye{0, 0, 3};
  std::size_t earlier = 0, later = 0;
  Vec3 picked;
  Edge shared;
  double nearest = 1e9;
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    for (std::size_t g = f + 1; g < solid.faces.size(); ++g) {
      const Face& y = solid.faces[f];
      const Face& x = solid.faces[g];
      if (!isFrontFace(y, solid, view) || !isFrontFace(x, solid, view)) continue;
      for (const EdgeRef e : x.ring) {
        if (std::ranges::count(y.ring, e) == 0) continue;
        const Edge& edge = solid.edges[static_cast<std::size_t>(e)];
        const Vec3 p = positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v1)]);
        const Vec3 q = positionOfVertex(solid.vertices[static_cast<std::size_t>(edge.v2)]);
        const Vec3 middle = 0.5 * Vec3{p.x + q.x, p.y + q.y, p.z + q.z};
        // Into x: away from y's plane along x.
        const Vec3 into =
            cross(Vec3{x.a, x.b, x.c}, cross(Vec3{y.a, y.b, y.c}, Vec3{x.a, x.b, x.c}));
        const Vec3 step = (-0.045 / length(into)) * into;
        if (length(middle - eye) < nearest) {
          nearest = length(middle - eye);
          earlier = f;
          later = g;
          shared = edge;
          picked = {middle.x + step.x, middle.y + step.y, middle.z + step.z};
        }
      }
    }
  }
  ASSERT_GT(later, earlier);
  const Face& y = solid.faces[earlier];
  EXPECT_LT(std::abs(y.a * picked.x + y.b * picked.y + y.c * picked.z - y.d), 0.05);
  Vertex at = point(picked.x, picked.y, picked.z);
  start("mouse on\n");
  view.pictureShape = program().view.pictureShape;
  projectPoint(at, view);
  // Far enough from the edge in the picture not to be snapped onto it.
  Vertex p = solid.vertices[static_cast<std::size_t>(shared.v1)];
  Vertex q = solid.vertices[static_cast<std::size_t>(shared.v2)];
  projectPoint(p, view);
  projectPoint(q, view);
  const double off = std::abs((q.sx - p.sx) * (at.sy - p.sy) - (q.sy - p.sy) * (at.sx - p.sx)) /
                     std::hypot(q.sx - p.sx, q.sy - p.sy);
  ASSERT_GT(off, 0.03);
  std::ostringstream script;
  script << "mouse on\nclick 1 " << at.sx << " " << at.sy << "\n";
  start(script.str());
  program().view.centralView = true;
  program().view.eyeDistance = 3.0f;
  program().view.massive = true;
  program().settings.pointsOnEdges = false;
  slots().workSolid = solid;
  classifySolidEdges(slots().workSolid, program().view);
  EXPECT_EQ(chooseFace(program()), static_cast<int>(later) + 1);
}

// The short pauses of the face-on turns (two for each face not face-on already) share a
// budget of ten seconds: the turned cube's twelve keep their 200 ms, the sphere's 500
// faces unfold within the budget instead of in minutes.
TEST_F(NetTest, PausesOfALongUnfoldingShareABudget) {
  struct Row {
    std::string name;
    Solid solid;
    int waitMs;
    bool finishes;
  };
  const Solid sphere = sample(fs::path(VISTRANO_FIGURES) / "sphere.fig");
  for (const Row& row : {Row{"cube, short of its pauses", turned(cube(), 0.5, 0.7), 2300, false},
                         Row{"cube, all its pauses", turned(cube(), 0.5, 0.7), 2450, true},
                         Row{"sphere", sphere, 10050, true}}) {
    SCOPED_TRACE(row.name);
    start("mouse off\nwait " + std::to_string(row.waitMs) + "\n");
    if (row.finishes) {
      EXPECT_NO_THROW(unfold(row.solid, 0));
    } else {
      EXPECT_THROW(unfold(row.solid, 0), ShutdownRequest);
    }
  }
}

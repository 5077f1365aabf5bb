/*
 * Unfolds a solid face by face into a flat net, working on picture positions. traceOnFaces first
 * sorts the cut's sides by face, and makeFacePolygon then copies one face with its share of the
 * cut into a small solid of its own. The angle, shift, scale and turn functions move such a
 * polygon, and addToNet appends it to the net, joined to its parent through the index from
 * indexNetFace. Throughout, a vertex list and its NetCorners run in parallel, and a corner is
 * recognised by its source number, not by its position.
 */
#include "geometry/net_faces.h"

#include <algorithm>
#include <cmath>

#include "geometry/section.h"

namespace {

// Where the copies of the corners of one face polygon stand, by their source.
using PlacedCorners = std::unordered_map<int, int>;

// The index of the vertex of section copying the corner's source, added when there is none.
int addCorner(Solid& section, NetCorners& corners, PlacedCorners& placed, const Vertex& copy,
              NetCorner corner) {
  // The index offered is the one the new corner gets below, so vertices and corners must grow
  // together.
  const auto [at, fresh] = placed.emplace(corner.source, static_cast<int>(corners.size()));
  if (!fresh) {
    NetCorner& known = corners[static_cast<std::size_t>(at->second)];
    // A cut corner on a solid corner shares its source, and the cut's label is the larger: it
    // counts on after the solid's, or meets -1 when names are off.
    known.label = std::max(known.label, corner.label);
    return at->second;
  }
  section.vertices.push_back(copy);
  corners.push_back(corner);
  return at->second;
}

void addSide(Solid& section, int v1, int v2, EdgeKind kind) {
  section.edges.push_back(Edge{v1, v2, kind, 0});
}

void addFaceEdges(Solid& section, NetCorners& corners, PlacedCorners& placed, const Face& face,
                  const NetSource& source) {
  const Solid& solid = source.solid;
  for (const EdgeRef ref : face.ring) {
    const Edge& edge = solid.edges[static_cast<std::size_t>(ref)];
    const int ends[2] = {edge.v1, edge.v2};
    int copies[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      const NetCorner corner{source.names ? ends[k] + 1 : -1, ends[k]};
      copies[k] = addCorner(section, corners, placed,
                            solid.vertices[static_cast<std::size_t>(ends[k])], corner);
    }
    addSide(section, copies[0], copies[1], EdgeKind::seen);
  }
}

// The sides of the cut on the face.
void addTrace(Solid& section, NetCorners& corners, PlacedCorners& placed, int face,
              const NetSource& source) {
  const NetTrace& trace = source.trace;
  const int count = static_cast<int>(source.solid.vertices.size());
  // With 8 solid corners and names on, cut corner 2 gets label 8 + 2 + 1 = 11, without names 3.
  // Its source is 10 either way unless it lies on a solid corner, so it cannot be mistaken for
  // one.
  const int m = source.names ? count : 0;
  auto cutCorner = [&](int i) {
    const int on = trace.onCorner[static_cast<std::size_t>(i)];
    return addCorner(section, corners, placed, trace.corners[static_cast<std::size_t>(i)],
                     NetCorner{m + i + 1, on >= 0 ? on : count + i});
  };
  for (const int side : trace.sidesOfFace[static_cast<std::size_t>(face)]) {
    const Edge& edge = trace.sides[static_cast<std::size_t>(side)];
    const int from = cutCorner(edge.v1);
    addSide(section, from, cutCorner(edge.v2), EdgeKind::sectionSide);
  }
}

struct Direction {
  double x, y;
};

Direction pictureDirection(const Solid& solid, const Edge& edge, double pictureShape) {
  const Vertex& from = solid.vertices[static_cast<std::size_t>(edge.v1)];
  const Vertex& to = solid.vertices[static_cast<std::size_t>(edge.v2)];
  return {to.sx - from.sx, (to.sy - from.sy) / pictureShape};
}

// Looks only among the parent's vertices, never in the whole net, so two copies of a corner on
// faces that do not hang on each other stay separate. A new vertex takes over just its picture
// position.
int netVertex(Solid& net, NetCorners& netCorners, const NetFaceIndex& parent, const Vertex& v,
              NetCorner corner) {
  if (const auto shared = parent.vertexOf.find(corner.source); shared != parent.vertexOf.end()) {
    NetCorner& known = netCorners[static_cast<std::size_t>(shared->second)];
    known.label = std::max(known.label, corner.label);
    return shared->second;
  }
  Vertex placed;
  placed.sx = v.sx;
  placed.sy = v.sy;
  net.vertices.push_back(placed);
  netCorners.push_back(corner);
  return static_cast<int>(net.vertices.size()) - 1;
}

// The ends are sorted because neighbouring faces may run along an edge in opposite directions: 7
// to 3 and 3 to 7 give the same key. The kind keeps a cut side that runs along a fold apart from
// the fold itself.
std::tuple<int, int, EdgeKind> edgeKey(int v1, int v2, EdgeKind kind) {
  return {std::min(v1, v2), std::max(v1, v2), kind};
}

// Sharing the parent's record is what marks a fold: layOutSheet takes an edge held by two faces as
// folded and one held by a single face as cut.
EdgeRef netEdge(Solid& net, const NetFaceIndex& parent, int v1, int v2, EdgeKind kind) {
  if (const auto shared = parent.edgeOf.find(edgeKey(v1, v2, kind));
      shared != parent.edgeOf.end()) {
    return shared->second;
  }
  net.edges.push_back(Edge{v1, v2, kind, 0});
  return static_cast<EdgeRef>(net.edges.size()) - 1;
}

}  // namespace

NetTrace traceOnFaces(const Solid& cut, const Solid& solid, double tolerance) {
  NetTrace trace;
  // Sized before the early return, since addTrace indexes this list by face even when there is no
  // cut.
  trace.sidesOfFace.resize(solid.faces.size());
  if (cut.vertices.empty() || cut.faces.empty()) return trace;
  trace.corners = cut.vertices;
  for (int i = 0; i < static_cast<int>(cut.vertices.size()); ++i) {
    trace.onCorner.push_back(solidCornerOf(cut, i, solid, tolerance));
  }
  trace.sides = cut.edges;
  const std::vector<SideFaces> faces = facesOfSides(cut, solid, tolerance);
  for (std::size_t side = 0; side < faces.size(); ++side) {
    // A side along an edge of the solid is entered under both faces; a negative entry stands for
    // no face.
    for (const int face : {faces[side].first, faces[side].second}) {
      if (face < 0) continue;
      trace.sidesOfFace[static_cast<std::size_t>(face)].push_back(static_cast<int>(side));
    }
  }
  return trace;
}

// The section is emptied first, so it must not be the source solid. One placed map serves both
// steps, which lets the cut's corners find the solid corners already copied.
void makeFacePolygon(Solid& section, NetCorners& corners, int face, const NetSource& source) {
  section = Solid{};
  corners.clear();
  const Face& plane = source.solid.faces[static_cast<std::size_t>(face)];
  section.faces.push_back(planeOnly(plane));
  PlacedCorners placed;
  addFaceEdges(section, corners, placed, plane, source);
  addTrace(section, corners, placed, face, source);
}

double signedEdgeAngle(const Solid& pSolid, const Edge& p, const Solid& qSolid, const Edge& q,
                       double pictureShape) {
  const Direction u = pictureDirection(pSolid, p, pictureShape);
  const Direction w = pictureDirection(qSolid, q, pictureShape);
  // Without this, signed zeros could yield a half turn: u = (0, 0) and w = (-1, -1) give atan2(0,
  // -0), which is pi.
  if ((u.x == 0 && u.y == 0) || (w.x == 0 && w.y == 0)) return 0;
  // From the sine and cosine together: the arc cosine alone loses half the digits near 0
  // and a half turn, where rounding can even carry the cosine past -1 or 1.
  return std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y);
}

void shiftPicture(Solid& solid, double dx, double dy) {
  for (Vertex& v : solid.vertices) {
    v.sx += dx;
    v.sy += dy;
  }
}

// Scales about the origin, so a picture that is not centred there also moves.
void scalePicture(Solid& solid, double factor) {
  for (Vertex& v : solid.vertices) {
    v.sx *= factor;
    v.sy *= factor;
  }
}

NetFaceIndex indexNetFace(const Solid& net, const NetCorners& netCorners, int face) {
  NetFaceIndex index;
  // With an empty index addToNet finds nothing to share and appends every vertex of the first
  // face.
  if (face < 0) return index;
  for (const EdgeRef e : net.faces[static_cast<std::size_t>(face)].ring) {
    const Edge& edge = net.edges[static_cast<std::size_t>(e)];
    for (const int end : {edge.v1, edge.v2}) {
      index.vertexOf.emplace(netCorners[static_cast<std::size_t>(end)].source, end);
    }
    index.edgeOf.emplace(edgeKey(edge.v1, edge.v2, edge.kind), e);
  }
  return index;
}

// The polygon must already be in its final place, because shared vertices keep the parent's
// position and only the others take the polygon's. It needs one face, as makeFacePolygon provides,
// and one entry in corners per vertex.
void addToNet(Solid& net, NetCorners& netCorners, const Solid& section, const NetCorners& corners,
              const NetFaceIndex& parent) {
  std::vector<int> placedAt;  // the net vertex of each vertex of the polygon
  for (std::size_t i = 0; i < section.vertices.size(); ++i) {
    placedAt.push_back(netVertex(net, netCorners, parent, section.vertices[i], corners[i]));
  }
  const Face& plane = section.faces.front();
  Face placed = planeOnly(plane);
  for (const Edge& edge : section.edges) {
    const int v1 = placedAt[static_cast<std::size_t>(edge.v1)];
    const int v2 = placedAt[static_cast<std::size_t>(edge.v2)];
    // Reduced to the two kinds a net holds, so that the key matches the parent's edges.
    const EdgeKind kind =
        edge.kind == EdgeKind::sectionSide ? EdgeKind::sectionSide : EdgeKind::seen;
    placed.ring.push_back(netEdge(net, parent, v1, v2, kind));
  }
  net.faces.push_back(std::move(placed));
}

PictureFit centredFit(const Solid& solid, const PictureWindow& window, double margin) {
  if (solid.vertices.empty()) return {};
  const auto bySx = [](const Vertex& a, const Vertex& b) { return a.sx < b.sx; };
  const auto bySy = [](const Vertex& a, const Vertex& b) { return a.sy < b.sy; };
  const auto [leftAt, rightAt] =
      std::minmax_element(solid.vertices.begin(), solid.vertices.end(), bySx);
  const auto [lowAt, highAt] =
      std::minmax_element(solid.vertices.begin(), solid.vertices.end(), bySy);
  const Vertex &left = *leftAt, &right = *rightAt, &low = *lowAt, &high = *highAt;
  const double room = 1 - 2 * margin;
  const double width = right.sx - left.sx, height = high.sy - low.sy;
  const double across = room * (window.xmax - window.xmin), up = room * (window.ymax - window.ymin);
  double scale = 1;
  if (width > 0 || height > 0) {
    // Comparing products avoids dividing by a zero width or height. With 8 by 8 of room and a box
    // 4 wide and 2 high, 32 > 16 picks the width, so the scale is 8 / 4 = 2. A single point keeps
    // scale 1.
    scale = width * up > height * across ? across / width : up / height;
  }
  // The shift applies after scaling. In a window from 0 to 10, a box from 1 to 5 at scale 2 gets
  // dx = (10 - 12) / 2 = -1 and ends up from 1 to 9.
  return {scale, (window.xmin + window.xmax - scale * (left.sx + right.sx)) / 2,
          (window.ymin + window.ymax - scale * (low.sy + high.sy)) / 2};
}

void applyFit(Solid& solid, const PictureFit& fit) {
  for (Vertex& v : solid.vertices) {
    v.sx = v.sx * fit.scale + fit.dx;
    v.sy = v.sy * fit.scale + fit.dy;
  }
}

// Turning q by the sine and cosine of signedEdgeAngle from p to q brings it onto p's direction.
// The y is divided by the shape before the turn and multiplied after, since turning raw picture
// positions would skew the faces.
void turnPicture(Solid& solid, double s, double c, double pictureShape) {
  for (Vertex& v : solid.vertices) {
    const double x = v.sx;
    const double y = v.sy / pictureShape;
    v.sx = x * c + y * s;
    v.sy = pictureShape * (y * c - x * s);
  }
}

bool netZoomAllowed(const Solid& net, double factor, double largest, double smallest) {
  if (net.vertices.empty()) return false;
  const auto first = net.vertices.begin();
  const auto last = net.vertices.end();
  const auto [left, right] = std::minmax_element(
      first, last, [](const Vertex& a, const Vertex& b) { return a.sx < b.sx; });
  const auto [low, high] = std::minmax_element(
      first, last, [](const Vertex& a, const Vertex& b) { return a.sy < b.sy; });
  if (factor > 1) {
    // Measured from the origin, as scalePicture enlarges about it: a net from -3 to 2 at factor 2
    // reaches 6.
    const double reach =
        std::max({std::abs(left->sx), std::abs(right->sx), std::abs(low->sy), std::abs(high->sy)});
    return reach * factor <= largest;
  }
  // Only the larger extent counts, wherever the net lies: 5 wide and 4 high at factor 0.5 gives
  // 2.5. A factor of exactly 1 is tested here too.
  return std::max(right->sx - left->sx, high->sy - low->sy) * factor >= smallest;
}

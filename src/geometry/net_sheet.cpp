#include "geometry/net_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "geometry/face_cycle.h"

namespace {

// The faces' edges of the net, as rings without the trace.
Face outlineRing(const Solid& net, const Face& face) {
  Face outline = planeOnly(face);
  for (const EdgeRef e : face.ring) {
    if (net.edges[static_cast<std::size_t>(e)].kind != EdgeKind::sectionSide)
      outline.ring.push_back(e);
  }
  return outline;
}

// The net in true proportions, its longest edge 1 long.
struct UnitNet {
  std::vector<SheetPoint> at;           // per vertex
  std::vector<SheetPolygon> faces;      // per face, its corners in ring order
  std::vector<std::vector<int>> rings;  // per face, its corners as vertices
};

UnitNet unitNet(const Solid& net, double pictureShape) {
  UnitNet unit;
  for (const Vertex& v : net.vertices) unit.at.push_back({v.sx, v.sy / pictureShape});
  double longest = 0;
  for (const Edge& e : net.edges) {
    if (e.kind == EdgeKind::sectionSide) continue;
    longest = std::max(longest, distance(unit.at[static_cast<std::size_t>(e.v1)],
                                         unit.at[static_cast<std::size_t>(e.v2)]));
  }
  if (longest > 0) {
    for (SheetPoint& p : unit.at) p = {p.x / longest, p.y / longest};
  }
  for (const Face& face : net.faces) {
    FaceCycle cycle;
    faceCycle(net, outlineRing(net, face), cycle);
    SheetPolygon polygon;
    for (const int v : cycle.corners) polygon.push_back(unit.at[static_cast<std::size_t>(v)]);
    unit.faces.push_back(std::move(polygon));
    unit.rings.push_back(std::move(cycle.corners));
  }
  return unit;
}

// Per edge of the net, the faces whose outline holds it.
std::vector<std::vector<int>> holdersOf(const Solid& net) {
  std::vector<std::vector<int>> holders(net.edges.size());
  for (std::size_t f = 0; f < net.faces.size(); ++f) {
    for (const EdgeRef e : net.faces[f].ring) {
      if (net.edges[static_cast<std::size_t>(e)].kind != EdgeKind::sectionSide) {
        holders[static_cast<std::size_t>(e)].push_back(static_cast<int>(f));
      }
    }
  }
  return holders;
}

// The cut edges that copy the same edge of the solid (the same two corners), in the order
// of their first copy.
std::vector<CutPair> cutPairs(const Solid& net, const NetCorners& corners, const UnitNet& unit,
                              const std::vector<std::vector<int>>& holders) {
  std::map<std::pair<int, int>, std::size_t> pairOf;
  std::vector<CutPair> pairs;
  std::vector<int> filled;
  for (std::size_t e = 0; e < net.edges.size(); ++e) {
    if (holders[e].size() != 1) continue;
    const Edge& edge = net.edges[e];
    const int s1 = corners[static_cast<std::size_t>(edge.v1)].source;
    const int s2 = corners[static_cast<std::size_t>(edge.v2)].source;
    const CutEdge cut{unit.at[static_cast<std::size_t>(edge.v1)],
                      unit.at[static_cast<std::size_t>(edge.v2)], holders[e].front(),
                      static_cast<int>(e)};
    const auto [it, fresh] = pairOf.emplace(std::minmax(s1, s2), pairs.size());
    if (fresh) {
      pairs.push_back({cut, cut});
      filled.push_back(1);
    } else if (filled[it->second] == 1) {
      pairs[it->second][1] = cut;
      filled[it->second] = 2;
    }
  }
  // An edge without its partner (a net that is not of a closed solid) takes no tab.
  std::vector<CutPair> joined;
  for (std::size_t p = 0; p < pairs.size(); ++p) {
    if (filled[p] == 2) joined.push_back(pairs[p]);
  }
  return joined;
}

struct Arrangement {
  double angle = 0;
  bool across = false;
  double scale = 0;  // cm per unit: the longest edge at which the sheet fits
};

PaperSize pageOf(Paper paper, bool across) {
  const PaperSize upright = paperSize(paper);
  return across ? PaperSize{upright.height, upright.width} : upright;
}

double fitScale(const SheetPolygon& points, double angle, PaperSize page) {
  SheetPolygon turnedPoints;
  for (const SheetPoint p : points) turnedPoints.push_back(turned(p, angle));
  const SheetBox box = boxOf(turnedPoints);
  const double width = page.width - 2 * sheetMarginCm;
  const double height = page.height - 2 * sheetMarginCm - titleBandCm;
  const double w = box.xmax - box.xmin, h = box.ymax - box.ymin;
  return std::min(w > 0 ? width / w : 1e300, h > 0 ? height / h : 1e300);
}

// The turns that put one of the faces' edges along the page's sides, upright or across.
std::vector<double> anglesToTry(const std::vector<SheetPolygon>& faces) {
  const double half = std::numbers::pi;
  std::vector<double> angles;
  for (const SheetPolygon& face : faces) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      const SheetPoint a = face[i], b = face[(i + 1) % face.size()];
      const double along = -std::atan2(b.y - a.y, b.x - a.x);
      for (const double angle : {along, along + half / 2}) {
        angles.push_back(std::fmod(std::fmod(angle, half) + half, half));
      }
    }
  }
  std::sort(angles.begin(), angles.end());
  angles.erase(
      std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < 1e-6; }),
      angles.end());
  return angles;
}

Arrangement bestArrangement(const SheetPolygon& points, const std::vector<SheetPolygon>& faces,
                            Paper paper) {
  const SheetPolygon hull = convexHull(points);
  Arrangement best;
  for (const double angle : anglesToTry(faces)) {
    for (const bool across : {false, true}) {
      const double scale = fitScale(hull, angle, pageOf(paper, across));
      if (scale > best.scale * (1 + 1e-12)) best = {angle, across, scale};
    }
  }
  return best;
}

// Down to a millimetre, below a millimetre to a hundredth of one.
double roundedDown(double cm) {
  const double step = cm >= 0.1 ? 0.1 : 0.001;
  return std::max(std::floor(cm / step * (1 + 1e-12)) * step, step);
}

// The faces that hold each vertex on their outline or their trace.
int firstFaceOf(const Solid& net, int vertex) {
  for (std::size_t f = 0; f < net.faces.size(); ++f) {
    for (const EdgeRef e : net.faces[f].ring) {
      const Edge& edge = net.edges[static_cast<std::size_t>(e)];
      if (edge.v1 == vertex || edge.v2 == vertex) return static_cast<int>(f);
    }
  }
  return -1;
}

// A letter stands inside its face, this far from its corner (cm), or nearer in a small face.
constexpr double letterInset = 0.35;

SheetPoint letterPlace(SheetPoint corner, SheetPoint faceCentre) {
  const double d = distance(corner, faceCentre);
  if (d == 0) return corner;
  const double t = std::min(letterInset, 0.4 * d) / d;
  return {corner.x + t * (faceCentre.x - corner.x), corner.y + t * (faceCentre.y - corner.y)};
}

// The edge a tab stands on is folded along the tab's base and cut beside it; the tab's
// other sides are cut.
void addTabLines(NetSheet& sheet, const CutEdge& edge, const GlueTab& tab) {
  const SheetPolygon& c = tab.corners;
  const bool sameWay = distance(edge.a, c[0]) <= distance(edge.a, c[1]);
  const SheetPoint nearA = sameWay ? c[0] : c[1], nearB = sameWay ? c[1] : c[0];
  if (distance(edge.a, nearA) > 0) sheet.lines.push_back({edge.a, nearA, SheetLineKind::cut});
  sheet.lines.push_back({c[0], c[1], SheetLineKind::tabFold});
  if (distance(nearB, edge.b) > 0) sheet.lines.push_back({nearB, edge.b, SheetLineKind::cut});
  for (std::size_t i = 1; i < c.size(); ++i) {
    sheet.lines.push_back({c[i], c[(i + 1) % c.size()], SheetLineKind::cut});
  }
}

void addLines(NetSheet& sheet, const Solid& net, const std::vector<SheetPoint>& at,
              const std::vector<std::vector<int>>& holders) {
  std::vector<const GlueTab*> tabOf(net.edges.size(), nullptr);
  for (const GlueTab& tab : sheet.tabs) {
    const CutEdge& edge =
        sheet.pairs[static_cast<std::size_t>(tab.pair)][static_cast<std::size_t>(tab.side)];
    tabOf[static_cast<std::size_t>(edge.edge)] = &tab;
  }
  for (std::size_t e = 0; e < net.edges.size(); ++e) {
    const Edge& edge = net.edges[e];
    const SheetPoint from = at[static_cast<std::size_t>(edge.v1)];
    const SheetPoint to = at[static_cast<std::size_t>(edge.v2)];
    if (edge.kind == EdgeKind::sectionSide || holders[e].empty()) continue;
    if (const GlueTab* tab = tabOf[e]; tab != nullptr) {
      addTabLines(sheet, {from, to, holders[e].front(), static_cast<int>(e)}, *tab);
      continue;
    }
    sheet.lines.push_back(
        {from, to, holders[e].size() > 1 ? SheetLineKind::fold : SheetLineKind::cut});
  }
  for (std::size_t f = 0; f < net.faces.size(); ++f) {
    for (const EdgeRef e : net.faces[f].ring) {
      const Edge& edge = net.edges[static_cast<std::size_t>(e)];
      if (edge.kind != EdgeKind::sectionSide) continue;
      sheet.trace.push_back({at[static_cast<std::size_t>(edge.v1)],
                             at[static_cast<std::size_t>(edge.v2)], static_cast<int>(f)});
    }
  }
}

// Letters whose boxes only touch both stand.
constexpr double letterTouching = 1e-9;

// The number of letters in a corner's name: A to Z, AA to ZZ, then three.
int nameLength(int label) {
  return label <= 26 ? 1 : label <= 26 + 26 * 26 ? 2 : 3;
}

// The box a letter's capitals may cover: each as wide as the widest capital (about the
// letter height over 0.73, the capitals' share of the font size), as high as the height.
SheetBox letterBox(const SheetLetter& letter) {
  const double halfWidth = nameLength(letter.label) * sheetLetterHeightCm / 0.73 / 2;
  const double halfHeight = sheetLetterHeightCm / 2;
  return {letter.at.x - halfWidth, letter.at.x + halfWidth, letter.at.y - halfHeight,
          letter.at.y + halfHeight};
}

void addLetters(NetSheet& sheet, const Solid& net, const NetCorners& corners,
                const std::vector<SheetPoint>& at) {
  std::vector<SheetBox> placed;
  for (std::size_t v = 0; v < net.vertices.size() && v < corners.size(); ++v) {
    if (corners[v].label < 1) continue;
    const int face = firstFaceOf(net, static_cast<int>(v));
    if (face < 0) continue;
    const SheetPoint centre = centreOf(sheet.faces[static_cast<std::size_t>(face)]);
    const SheetLetter letter{letterPlace(at[v], centre), corners[v].label};
    const SheetBox box = letterBox(letter);
    if (std::any_of(placed.begin(), placed.end(),
                    [&](const SheetBox& other) { return boxesMeet(box, other, letterTouching); })) {
      continue;
    }
    placed.push_back(box);
    sheet.letters.push_back(letter);
  }
}

}  // namespace

PaperSize paperSize(Paper paper) {
  if (paper == Paper::letter) return {21.59, 27.94};
  return {21.0, 29.7};
}

NetSheet layOutSheet(const Solid& net, const NetCorners& corners, double pictureShape,
                     const SheetRequest& request) {
  NetSheet sheet;
  if (net.faces.empty()) return sheet;
  const UnitNet unit = unitNet(net, pictureShape);
  const std::vector<std::vector<int>> holders = holdersOf(net);
  std::vector<CutPair> pairs = cutPairs(net, corners, unit, holders);
  std::vector<GlueTab> tabs = placeGlueTabs(unit.faces, pairs, tabDepthOfEdge);

  SheetPolygon extent;
  for (const SheetPolygon& face : unit.faces) extent.insert(extent.end(), face.begin(), face.end());
  for (const GlueTab& tab : tabs)
    extent.insert(extent.end(), tab.corners.begin(), tab.corners.end());
  const Arrangement best = bestArrangement(extent, unit.faces, request.paper);
  sheet.largestEdge = best.scale;
  sheet.edge = roundedDown(best.scale);
  if (request.edge) {
    sheet.shrunk = *request.edge > best.scale;
    if (!sheet.shrunk) sheet.edge = *request.edge;
  }
  const Arrangement& chosen = best;
  const PaperSize page = pageOf(request.paper, chosen.across);
  sheet.pageWidth = page.width;
  sheet.pageHeight = page.height;
  sheet.across = chosen.across;

  // Turned, at the scale, its box centred in the room below the title.
  SheetPolygon placed;
  for (const SheetPoint p : extent) {
    const SheetPoint q = turned(p, chosen.angle);
    placed.push_back({q.x * sheet.edge, q.y * sheet.edge});
  }
  const SheetBox box = boxOf(placed);
  const double dx = page.width / 2 - (box.xmin + box.xmax) / 2;
  const double dy = sheetMarginCm + (page.height - 2 * sheetMarginCm - titleBandCm) / 2 -
                    (box.ymin + box.ymax) / 2;
  auto onPage = [&](SheetPoint p) {
    const SheetPoint q = turned(p, chosen.angle);
    return SheetPoint{q.x * sheet.edge + dx, q.y * sheet.edge + dy};
  };
  std::vector<SheetPoint> at;
  for (const SheetPoint p : unit.at) at.push_back(onPage(p));
  for (const SheetPolygon& face : unit.faces) {
    SheetPolygon polygon;
    for (const SheetPoint p : face) polygon.push_back(onPage(p));
    sheet.faces.push_back(std::move(polygon));
  }
  for (CutPair& pair : pairs) {
    for (CutEdge& edge : pair) edge = {onPage(edge.a), onPage(edge.b), edge.face, edge.edge};
  }
  for (GlueTab& tab : tabs) {
    for (SheetPoint& p : tab.corners) p = onPage(p);
  }
  sheet.pairs = std::move(pairs);
  sheet.tabs = std::move(tabs);
  addLines(sheet, net, at, holders);
  if (request.letters) addLetters(sheet, net, corners, at);
  sheet.title = {sheetMarginCm, page.height - sheetMarginCm - 0.6};
  return sheet;
}

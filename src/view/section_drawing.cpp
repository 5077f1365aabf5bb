/*
 * Draws polygons from picture positions already stored in the vertices, so projection has to come
 * first. A section's vertices are taken in their stored order as its outline, whereas a face of a
 * solid has only a ring of edges, which faceOutline turns into a chain of corners. Both drawing
 * functions change the current fill attributes and do not restore them.
 */
#include "view/section_drawing.h"

#include <vector>

#include "gks/gks.h"
#include "program/bundles.h"
#include "program/transformations.h"

namespace {

std::vector<Gpoint> picturePolygon(const Solid& section, bool secondImage) {
  std::vector<Gpoint> points;
  for (const Vertex& v : section.vertices) points.push_back({secondImage ? v.sx2 : v.sx, v.sy});
  return points;
}

// The other end of an edge of the ring at the corner, not the edge just walked.
int stepAlongRing(const Solid& solid, const Face& face, int corner, EdgeRef& walked) {
  for (EdgeRef e : face.ring) {
    const Edge& edge = solid.edges[e];
    // At each corner the edge just walked also matches, and taking it would lead straight back.
    // With edge 0-1 walked and corner 1 reached, edge 1-2 is taken and 2 returned.
    if (e == walked || (edge.v1 != corner && edge.v2 != corner)) continue;
    walked = e;
    return edge.v1 == corner ? edge.v2 : edge.v1;
  }
  // No other edge of the ring touches the corner; the negative value ends the walk in faceOutline.
  return -1;
}

// Picture positions of the face's corners walked along the ring, closed.
std::vector<Gpoint> faceOutline(const Solid& solid, const Face& face) {
  std::vector<Gpoint> points;
  if (face.ring.empty()) return points;
  auto at = [&](int v) { return Gpoint{solid.vertices[v].sx, solid.vertices[v].sy}; };
  // The first ring edge, from v1 to v2, sets the direction of the walk, so the outline's sense
  // need not agree with the face's normal.
  EdgeRef walked = face.ring.front();
  const int first = solid.edges[walked].v1;
  int corner = solid.edges[walked].v2;
  points.push_back(at(first));
  // A ring with n edges has n corners; the bound keeps a broken ring from looping.
  for (std::size_t step = 0; corner >= 0 && corner != first && step < face.ring.size(); ++step) {
    points.push_back(at(corner));
    corner = stepAlongRing(solid, face, corner, walked);
  }
  points.push_back(at(first));
  return points;
}

}  // namespace

void fillSection(const Program& program, const Solid& section, int colour, bool hatched) {
  // A section slot that holds only its plane has no vertices and draws nothing.
  if (section.vertices.size() < 3) return;
  const LayoutState& layout = program.layout;
  gsetfillintstye(GHOLLOW);
  if (program.view.stereoView) {
    gsetfillcolour(colour != 0 ? layout.frameColour : 0);
    gfillarea(picturePolygon(section, false));
    gsetfillcolour(colour != 0 ? layout.accentColour : 0);
    gfillarea(picturePolygon(section, true));
    return;
  }
  const std::vector<Gpoint> polygon = picturePolygon(section, false);
  gsetfillcolour(colour);
  gfillarea(polygon);
  if (!hatched) return;
  // In GKS a hatched area has no boundary line of its own, so the hollow pass before this one
  // supplies the outline.
  gsetfillintstye(GHATCH);
  gfillarea(polygon);
}

void drawFaceHighlighted(const Solid& solid, const Face& face, int colour) {
  const std::vector<Gpoint> outline = faceOutline(solid, face);
  // The closing point repeats the first, so a triangle gives 4 points; fewer means the ring has no
  // area to fill.
  if (outline.size() < 4) return;
  gselnormtran(pictureView);
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(colour);
  gpolyline(outline);
  gsetfillintstye(GHATCH);
  gsetfillcolour(colour);
  gfillarea(outline);
}

#include "view/division_marks.h"

#include <string>
#include <vector>

#include "geometry/picking.h"
#include "gks/gks.h"
#include "program/bundles.h"
#include "view/projection.h"

namespace {

// The division digits: every other character of the text, digits separated by blanks.
std::vector<int> divisionDigits(const std::string& text, bool newestOnly) {
  std::vector<int> digits;
  for (std::size_t i = 0; i < text.size(); i += 2) digits.push_back(text[i] - '0');
  if (newestOnly && !digits.empty()) digits.erase(digits.begin(), digits.end() - 1);
  return digits;
}

// The pictures of the k points that divide the edge from p to q in space into k + 1
// equal parts.
void markDivisions(const Vertex& p, const Vertex& q, int k, const ViewState& view) {
  const DrawnEdge drawn{
      {p.sx, p.sy}, {q.sx, q.sy}, perspectiveWeight(p, view), perspectiveWeight(q, view)};
  std::vector<Gpoint> marks;
  for (int i = 1; i <= k; ++i) {
    const Vec2 at = divisionPicture(drawn, static_cast<double>(i) / (k + 1));
    marks.push_back({at.x, at.y});
  }
  if (!marks.empty()) gpolymarker(marks);
}

}  // namespace

void drawDivisionMarks(const Program& program, Solid& solid, int colour, bool newestOnly) {
  const std::vector<int> digits = divisionDigits(program.settings.divisionDigits, newestOnly);
  if (digits.empty()) return;
  gsetmarkercolour(colour);
  gsetmarkerindex(markerBundle::division);
  for (Edge& edge : solid.edges) {
    if (edge.kind == EdgeKind::notDrawn) continue;
    if (colour != 0 && !newestOnly && edge.marked == 0) continue;
    edge.marked = 1;
    for (const int k : digits) {
      markDivisions(solid.vertices[edge.v1], solid.vertices[edge.v2], k, program.view);
    }
  }
}

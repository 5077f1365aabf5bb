/*
 * Picks a middle face, lays out the work solid's net around it and writes a finished sheet as a
 * page through GKS. The page's window is the paper size in centimetres, so the drawing helpers
 * pass positions and text heights on unchanged. They run between opening and closing the page,
 * with the sheet's transformation selected. Laying out reorders the work solid's faces but works
 * on a copy of the view.
 */
#include "commands/ansicht/sheet_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dialogs/prompt.h"
#include "geometry/face_cycle.h"
#include "geometry/face_tree.h"
#include "model/vec3.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "text/decimal_text.h"
#include "view/corner_names.h"

namespace {

constexpr double titleHeightCm = 0.4;
// The pages' font, whose texts are UTF-8.
constexpr int pageFont = 3;

// Newell's normal is twice as long as the area: a unit square gives 2, halved to 1. A face without
// a cycle counts as 0.
double areaOf(const Solid& solid, const Face& face) {
  FaceCycle cycle;
  if (!faceCycle(solid, face, cycle)) return 0;
  std::vector<Vertex> corners;
  for (const int v : cycle.corners) corners.push_back(solid.vertices[static_cast<std::size_t>(v)]);
  return length(newellNormal(corners)) / 2;
}

void line(SheetPoint from, SheetPoint to) {
  gpolyline(std::array<Gpoint, 2>{Gpoint{from.x, from.y}, Gpoint{to.x, to.y}});
}

void drawLines(const Program& program, const NetSheet& sheet) {
  gsetlinecolour(program.layout.inkColour);
  for (const SheetLine& l : sheet.lines) {
    gsetlineindex(l.kind == SheetLineKind::cut ? lineBundle::thin : lineBundle::dashed);
    line(l.from, l.to);
  }
  // Drawn last, so the trace lies over the cut and fold lines it crosses.
  gsetlineindex(lineBundle::thick);
  gsetlinecolour(program.layout.sectionFillColour);
  for (const TraceSegment& t : sheet.trace) line(t.from, t.to);
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(program.layout.inkColour);
}

void drawTexts(const Program& program, const NetSheet& sheet, std::string_view title) {
  gsettextfontprec({pageFont, 0});
  gsetcharexp(1.0);
  gsetcharspace(0);
  gsettextcolour(program.layout.textColour);
  gsetcharheight(sheetLetterHeightCm);
  gsettextalign({GAH_CENTRE, GAV_HALF});
  for (const SheetLetter& letter : sheet.letters) {
    gtext({letter.at.x, letter.at.y}, cornerName(letter.label));
  }
  gsetcharheight(titleHeightCm);
  gsettextalign({GAH_LEFT, GAV_BASE});
  gtext({sheet.title.x, sheet.title.y}, title);
  gsettextfontprec({1, 0});
  setTextDefaults(program);
}

}  // namespace

int sheetMiddleFace(const Solid& solid) {
  int best = 0;
  double largest = -1;
  for (std::size_t f = 0; f < solid.faces.size(); ++f) {
    const double area = areaOf(solid, solid.faces[f]);
    // The margin keeps rounding noise from displacing the first of equal faces: 25.00000001 does
    // not replace 25. Starting at -1 lets even a face of area 0 be taken.
    if (area > largest * (1 + 1e-9)) {
      largest = area;
      best = static_cast<int>(f);
    }
  }
  return best;
}

NetLayout layOutWorkNet(Program& program, int face) {
  Solid& solid = program.slots.workSolid;
  const auto chosen = solid.faces.begin() + face;
  // Only the faces up to the chosen one move: with index 2, A B C D becomes C A B D. The index
  // must be valid. Trace and tree are made afterwards, so both see the new order.
  std::rotate(solid.faces.begin(), chosen, chosen + 1);
  ViewState parallel = program.view;
  parallel.centralView = false;
  parallel.stereoView = false;
  const NetTrace trace = traceOnFaces(program.slots.section, solid, program.pick.snapTolerance);
  const NetSource source{solid, trace, program.settings.showNames};
  return layOutNet(buildFaceTree(solid), source, parallel);
}

std::string sheetTitle(std::string_view name, double edgeCm) {
  // Small edges need three places to stay visible: 0.05 becomes "0,05", while 5 goes from "5.0" to
  // "5".
  const int decimals = edgeCm >= 0.1 ? 1 : 3;
  std::string number = fixedDecimals(edgeCm, decimals);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  std::replace(number.begin(), number.end(), '.', ',');
  return std::string(name) + " — Kante " + number + " cm";
}

PageResult writeSheetPage(Program& program, const std::filesystem::path& file,
                          const NetSheet& sheet, std::string_view title) {
  const double longer = std::max(sheet.pageWidth, sheet.pageHeight);
  // The longer side fills 0 to 1 and the other keeps the proportion: 21 by 29.7 gives about 0.707
  // by 1.
  const Glimit area{0, sheet.pageWidth / longer, 0, sheet.pageHeight / longer};
  const PageResult opened = openPage(program, file, area, sheet.pageWidth / 100);
  if (opened != PageResult::written) return opened;
  gsetwindow(sheetTransformation, {0, sheet.pageWidth, 0, sheet.pageHeight});
  gsetviewport(sheetTransformation, area);
  gselnormtran(sheetTransformation);
  drawLines(program, sheet);
  drawTexts(program, sheet, title);
  gselnormtran(pictureView);
  return closePage(program);
}

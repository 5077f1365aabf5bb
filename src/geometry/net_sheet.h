// The cut-out sheet of a net: the net at true size on a sheet of paper, turned in the
// page's plane and the page upright or across to fit inside the margins, with its cut and
// fold lines, a glue tab for every pair of edges that folding joins, the cut's trace on the
// faces and the places of the corner letters and of the title. Lengths in cm, the page's
// lower left corner the origin.
#pragma once

#include <optional>
#include <vector>

#include "geometry/glue_tabs.h"
#include "geometry/net_faces.h"
#include "geometry/sheet_polygons.h"
#include "model/solid.h"

enum class Paper { a4, letter };

// The page upright.
struct PaperSize {
  double width;
  double height;
};
PaperSize paperSize(Paper paper);

inline constexpr double sheetMarginCm = 1.0;
// The title line's band at the top, inside the margins.
inline constexpr double titleBandCm = 1.0;
// The corner letters' height (capitals) on the page.
inline constexpr double sheetLetterHeightCm = 0.3;
// Tabs are at most this deep, as a fraction of the net's longest edge.
inline constexpr double tabDepthOfEdge = 0.25;

// Cut, folded between two faces, or folded where a tab joins its face.
enum class SheetLineKind { cut, fold, tabFold };

struct SheetLine {
  SheetPoint from, to;
  SheetLineKind kind = SheetLineKind::cut;
};

// A side of the cut on a face of the net.
struct TraceSegment {
  SheetPoint from, to;
  int face = 0;
};

// A corner's letter, left out where it would overlap one placed before it.
struct SheetLetter {
  SheetPoint at;  // the letter's centre
  int label = 0;  // the corner number of its name (1 is "A")
};

struct NetSheet {
  double pageWidth = 0, pageHeight = 0;  // the page as used (across: wider than high)
  bool across = false;
  double edge = 0;                  // the longest edge of the net on the page
  double largestEdge = 0;           // the longest edge at which the sheet still fits
  bool shrunk = false;              // the edge asked for did not fit; edge is the largest that does
  std::vector<SheetPolygon> faces;  // the net's faces in its order
  std::vector<SheetLine> lines;     // every edge of the net once
  std::vector<CutPair> pairs;       // the cut edges that folding joins
  std::vector<GlueTab> tabs;        // one per pair, in their order
  std::vector<TraceSegment> trace;
  std::vector<SheetLetter> letters;
  SheetPoint title;  // the left end of the title's baseline
};

struct SheetRequest {
  Paper paper = Paper::a4;
  std::optional<double> edge;  // cm; none for the largest that fits, rounded down to a mm
  bool letters = false;        // the corners' letters
};

// The sheet of a net as laid out (net_layout): picture positions sx, sy with y divided by
// the picture shape true to the faces' proportions, every face's ring its edges (kind 2)
// then its trace (kind 7), corners per vertex. The net is turned so that an edge of a face
// runs along the page's sides, upright or across, whichever fits it largest (the first of
// equal ones). An empty sheet for a net without faces.
NetSheet layOutSheet(const Solid& net, const NetCorners& corners, double pictureShape,
                     const SheetRequest& request);

/*
 * Holds the PostScript source that goes into the output as constant text, and picks among the four
 * hatching procedures. The prolog defines line width, transformation, clipping, arcs, colours,
 * fonts and short drawing operators. The hatching procedures build on it, because they read the LW
 * it defines, so the prolog has to come first in the output. A fill style index becomes a slot
 * through psHatchSlot, and that slot then selects both the letter and the definition.
 */
#include "postscript/postscript_prolog.h"

#include <array>

namespace {

// SetTrans scales both axes by the smaller factor s and sets the width to LW / s, and SLW keeps
// that ratio, so currentlinewidth / LW stays one point. ellipse restores the matrix before its
// callers stroke, else the line would be stretched with the radii; its dictionary has room for
// exactly the eight names it holds. Grays has 17 entries, matching the 17 mod in SC. With fewer
// texts than the array size, the rest would silently be empty.
constexpr std::array<std::string_view, 17> prolog = {
    "%!GKS\n"
    "/LW 1 def\n"
    "/SLW{dup LW div currentlinewidth mul setlinewidth /LW exch def}def\n"
    "/SetTrans{initmatrix 0 20 translate 90 rotate -572 add translate\n"
    "2 copy gt{exch}if pop dup\n"
    "LW 1 index div setlinewidth\n"
    "scale}def\n"
    "/SetClip{initclip newpath\n"
    "/y2 exch def /x2 exch def\n",
    "/y1 exch def /x1 exch def\n"
    "x1 y1 moveto x1 y2 lineto x2 y2 lineto x2 y1 lineto\n"
    "x1 y1 lineto\n"
    "clip newpath\n"
    "}def\n",
    "/ellipsedict 8 dict def\n"
    "ellipsedict /mtrx matrix put\n"
    "/ellipse\n"
    "{ellipsedict begin\n"
    "/endangle exch def\n"
    "/startangle exch def\n"
    "/yrad exch def\n"
    "/xrad exch def\n"
    "/y exch def\n"
    "/x exch def\n"
    "/savematrix mtrx currentmatrix def\n",
    "x y translate\n"
    "xrad yrad scale\n"
    "0 0 1 startangle endangle arc\n"
    "savematrix setmatrix\n"
    "end}def\n"
    "/Lengte{x1 x2 sub dup mul\n"
    "y1 y2 sub dup mul add sqrt\n"
    "} def\n",
    "/Circle { newpath\n"
    "/y2 exch def /x2 exch def\n"
    "/y1 exch def /x1 exch def\n"
    "x1 y1 Lengte Lengte 0 360 ellipse\n"
    "stroke } def\n"
    "/EC{newpath 0 360 ellipse stroke}def\n"
    "/Garc{newpath \n"
    "/y3 exch def /x3 exch def\n"
    "/y2 exch def /x2 exch def\n"
    "/y1 exch def /x1 exch def\n"
    "x1 y1 Lengte \n"
    "y2 y1 sub x2 x1 sub atan\n"
    "y3 y1 sub x3 x1 sub atan \n"
    "arc stroke\n"
    "}def\n"
    "/EA { newpath ellipse stroke } def\n",
    "/P{newpath currentlinewidth LW div 0 360 arc fill}def\n"
    "/Grays[[1 1 1]",
    "[0 0 0][0.25 0.25 0.25][0.5 0.5 0.5][0.75 0.75 0.75]",
    "[0 0 0] [0.25 0.25 0.25] [0.5 0.5 0.5] [0.75 0.75 0.75] ",
    "[0 0 0] [0.25 0.25 0.25] [0.5 0.5 0.5] [0.75 0.75 0.75] [0 0 0] [0.25 0.25 0.25] [0.5 0.5 "
    "0.5] [0.75 0.75 0.75] ",
    "]def\n"
    "/SC{Grays exch 17 mod get aload pop setrgbcolor}def\n",
    "/ColorRep{Grays exch 3 -1 roll put}def\n"
    "/Courier findfont dup length dict begin\n"
    "{1 index /FID ne{def}{pop pop}ifelse}forall\n"
    "/Encoding StandardEncoding dup length array copy def\n"
    "Encoding dup 8#201 /udieresis put dup 8#204 /adieresis put dup 8#216 /Adieresis put\n"
    "dup 8#224 /odieresis put dup 8#231 /Odieresis put dup 8#232 /Udieresis put\n"
    "8#341 /germandbls put\n"
    "currentdict end /Courier437 exch definefont pop\n"
    "/FS{matrix scale /Courier437 findfont exch makefont setfont}def\n"
    "/Solid[]def\n"
    "/Dashed[ 0.01 0.01]def\n"
    "/Dotted[0.001 0.005]def\n"
    "/DashedDotted[ 0.02 0.02 0.002 0.02]def\n"
    "/LineTypes[Solid Dashed Dotted DashedDotted]def\n",
    "/SLT{LineTypes exch get dup length setdash}def\n",
    "0.01 0.01 FS\n",
    "1 setlinejoin 1 setlinecap\n",
    "/S{show}def\n"
    "/M{moveto}def\n"
    "/N{newpath}def\n",
    "/L{lineto}def\n",
    "/s{stroke}def\n"
    "%",
};

// Each clips to the path by the even-odd rule and strokes parallel lines 4 points apart
// across its bounding box.
constexpr std::string_view hstreepjes =
    "/Hstreepjes\n"
    "{\tgsave\n"
    "\teoclip\n"
    "\t/incr 4 LW div currentlinewidth mul def\n"
    "\tincr 4 div  setlinewidth\n"
    "\tpathbbox\n"
    "\t/ury exch def\n"
    "\t/urx exch def\n"
    "\t/lly exch def\n"
    "\t/llx exch def\n"
    "\tnewpath\n"
    "\tlly incr ury \n"
    "\t{ dup llx exch moveto urx exch lineto stroke }\n"
    "\tfor\n"
    "\tgrestore\n"
    "} def\n";
// incr is worked out before setlinewidth changes the width it reads: with LW 2 and scale 500 the
// width is 0.004, so incr is 0.008, four points. eoclip leaves the path in place for pathbbox;
// newpath then drops it, and grestore brings it back.
constexpr std::string_view vstreepjes =
    "/Vstreepjes\n"
    "{\tgsave\n"
    "\teoclip\n"
    "\t/incr 4 LW div currentlinewidth mul def\n"
    "\tincr 4 div  setlinewidth\n"
    "\tpathbbox\n"
    "\t/ury exch def\n"
    "\t/urx exch def\n"
    "\t/lly exch def\n"
    "\t/llx exch def\n"
    "\tnewpath\n"
    "\tllx incr urx \n"
    "\t{ dup lly moveto ury lineto stroke }\n"
    "\tfor\n"
    "\tgrestore\n"
    "} def\n";
// Lines fall to the right. The loop value is y at the right edge, so it starts one box width
// below: for a box 10 wide and 20 high at the origin it runs from -10 to 20, the first line
// touching the lower left corner.
constexpr std::string_view lstreepjes =
    "/Lstreepjes\n"
    "{\tgsave\n"
    "\teoclip\n"
    "\t/incr 4 LW div currentlinewidth mul def\n"
    "\tincr 4 div  setlinewidth\n"
    "\tpathbbox\n"
    "\t/ury exch def\n"
    "\t/urx exch def\n"
    "\t/lly exch def\n"
    "\t/llx exch def\n"
    "\tnewpath\n"
    "\tlly urx llx sub sub incr ury \n"
    "\t{ dup urx llx sub add llx exch moveto urx exch lineto stroke }\n"
    "\tfor\n"
    "\tgrestore\n"
    "} def\n";
// Lines rise to the right, so the loop runs one box width past the top instead: 0 to 30 for that
// same box, from the lower right corner to the upper left.
constexpr std::string_view rstreepjes =
    "/Rstreepjes\n"
    "{\tgsave\n"
    "\teoclip\n"
    "\t/incr 4 LW div currentlinewidth mul def\n"
    "\tincr 4 div  setlinewidth\n"
    "\tpathbbox\n"
    "\t/ury exch def\n"
    "\t/urx exch def\n"
    "\t/lly exch def\n"
    "\t/llx exch def\n"
    "\tnewpath\n"
    "\tlly incr ury urx llx sub add\n"
    "\t{ dup urx llx sub sub llx exch moveto urx exch lineto stroke }\n"
    "\tfor\n"
    "\tgrestore\n"
    "} def\n";

// Indexed by slot; the order must match the letters in psHatchLetter.
constexpr std::array<std::string_view, 4> hatches = {hstreepjes, vstreepjes, lstreepjes,
                                                     rstreepjes};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const std::string_view> psPrologTexts() {
  return prolog;
}

// The second modulo brings negative indices into 0 to 3: -1 gives 3, -4 gives 0, 5 gives 1.
std::size_t psHatchSlot(int styleIndex) {
  return static_cast<std::size_t>((styleIndex % 4 + 4) % 4);
}

// Expects a slot from 0 to 3, as psHatchSlot returns; the letter is the initial of the procedure
// in that slot.
char psHatchLetter(std::size_t slot) {
  return "HVLR"[slot];
}

// The slot is not checked against the array's bounds.
std::string_view psHatchDefinition(std::size_t slot) {
  return hatches[slot];
}

// Page geometry of the PostScript workstation: the SetTrans numbers that map normalized
// coordinates to points, and the Courier measures that scale and place text.
#pragma once

#include <cstddef>

#include "gks/gks.h"
#include "gks/workstation.h"

// Display surface: 0.278 by 0.19 m, 788 by 539 points.
inline constexpr Gdspsize psDisplay{0.278, 0.19, 788, 539};

// NDC to points: point = scale * ndc + offset, axis by axis.
struct PageTransform {
  double scaleX = 0;
  double scaleY = 0;
  double offsetX = 0;
  double offsetY = 0;
};

// The workstation window onto the workstation viewport (metres) keeping proportions,
// at the lower left, then metres to points.
PageTransform psPageTransform(const Glimit& wsWindow, const Glimit& wsViewport);

// The x and y sizes FS scales Courier by.
struct FontScale {
  double x = 0;
  double y = 0;
};
FontScale psFontScale(const TextStyle& style);

// Width of a text of length characters: 0.6 of the font's x size each.
double psTextWidth(std::size_t length, const TextStyle& style);

// Where "M S" starts a text of length characters so that it lies as its alignment asks,
// by Courier measures.
Gpoint psTextStart(Gpoint at, std::size_t length, const TextStyle& style);

// The text a marker of types 2 to 5 is written as ("+", "*", "o", "x"); other types as "*".
char psMarkerCharacter(int type);
// The centred text style of a marker: 5.39 points times the size factor, in NDC of the
// page's y scale, in the marker colour.
TextStyle psMarkerTextStyle(const MarkerStyle& marker, double pageScaleY);

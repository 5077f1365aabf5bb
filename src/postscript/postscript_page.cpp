/*
 * Computes the numbers behind the page and its text. Limits become SetTrans operands by way of
 * metres; text and marker styles become FS sizes and starting points in normalized coordinates.
 */
#include "postscript/postscript_page.h"

#include "gks/gks_transform.h"

namespace {

// Courier: FS sizes are the character sizes over 0.624; a character advances 0.6 of the
// font's x size.
constexpr double fontPerCharacter = 1.6025641025641026;
// fontPerCharacter times 0.6. The two must change together, or aligned text shifts from where FS
// makes it lie.
constexpr double advancePerCharacter = 0.9615384615384616;

// The axes differ slightly: about 2834.5 points per metre here, 2836.8 in y.
constexpr double pointsPerMetreX = psDisplay.rasterX / psDisplay.deviceX;
constexpr double pointsPerMetreY = psDisplay.rasterY / psDisplay.deviceY;

double horizontalShift(Gtxhor hor, double width) {
  if (hor == GAH_CENTRE) return width / 2;
  if (hor == GAH_RIGHT) return width;
  return 0;
}

// Other alignments leave the baseline on the point.
double verticalShift(Gtxver ver, double height) {
  if (ver == GAV_TOP || ver == GAV_CAP) return height;
  if (ver == GAV_HALF) return height / 2;
  return 0;
}

}  // namespace

PageTransform psPageTransform(const Glimit& wsWindow, const Glimit& wsViewport) {
  const UniformMap map = keepProportions(wsWindow, wsViewport);
  return PageTransform{map.scale * pointsPerMetreX, map.scale * pointsPerMetreY,
                       map.offsetX * pointsPerMetreX, map.offsetY * pointsPerMetreY};
}

FontScale psFontScale(const TextStyle& style) {
  return FontScale{fontPerCharacter * style.width * style.expansion,
                   fontPerCharacter * style.height};
}

double psTextWidth(std::size_t length, const TextStyle& style) {
  return static_cast<double>(length) * advancePerCharacter * style.width * style.expansion;
}

Gpoint psTextStart(Gpoint at, std::size_t length, const TextStyle& style) {
  const double width = psTextWidth(length, style);
  return Gpoint{at.x - horizontalShift(style.align.hor, width),
                at.y - verticalShift(style.align.ver, style.height)};
}

char psMarkerCharacter(int type) {
  switch (type) {
    case 2:
      return '+';
    case 4:
      return 'o';
    case 5:
      return 'x';
    default:
      return '*';
  }
}

TextStyle psMarkerTextStyle(const MarkerStyle& marker, double pageScaleY) {
  // At a page scale of 539, size factor 1 gives 0.01; the scale must not be zero.
  const double size = 5.39 * marker.size / pageScaleY;
  return TextStyle{size, size, 1.0, 0.0, Gtxalign{GAH_CENTRE, GAV_HALF}, marker.colour};
}

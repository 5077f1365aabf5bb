/*
 * Implements a workstation on the platform's framebuffer. Output arrives in NDC, goes through the
 * mapping kept in the platform to pixel coordinates, is clipped to the viewport and workstation
 * window, and is drawn by the raster routines; drawn() then records that the screen changed. The
 * mapping depends on the workstation window and viewport, so whatever sets one of these has to
 * call updateMapping before the next output. Locator and string input are handed on to their own
 * routines with the same platform.
 */
#include "raster/raster_workstation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gks/gks_transform.h"
#include "raster/locator.h"
#include "raster/raster_draw.h"
#include "raster/raster_string.h"
#include "raster/raster_text.h"

namespace {

// Colours of the indices the program leaves alone: the sixteen of a colour adapter.
constexpr std::array<Rgb, 16> defaultPalette = {{{0, 0, 0},
                                                 {0, 0, 170},
                                                 {0, 170, 0},
                                                 {0, 170, 170},
                                                 {170, 0, 0},
                                                 {170, 0, 170},
                                                 {170, 85, 0},
                                                 {170, 170, 170},
                                                 {85, 85, 85},
                                                 {85, 85, 255},
                                                 {85, 255, 85},
                                                 {85, 255, 255},
                                                 {255, 85, 85},
                                                 {255, 85, 255},
                                                 {255, 255, 85},
                                                 {255, 255, 255}}};

std::uint8_t channel(double intensity) {
  // The clamp keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(intensity, 0.0, 1.0) * 255));
}

// Holds the platform by reference, so the platform must outlive it. display_ has to stay declared
// before wsViewport_, whose initial value, the whole display, is read from it.
class RasterWorkstation final : public Workstation {
 public:
  RasterWorkstation(Platform& platform, const ScreenType& type, const Gdspsize& display)
      : platform_(platform),
        display_(display),
        grid_(cellGridOf(type.rasterX, type.rasterY)),
        narrowGrid_(narrowCellGridOf(type.rasterY)),
        scale_(type.pixelScale),
        wsViewport_{0, display_.deviceX, 0, display_.deviceY} {
    platform_.screen = makeFramebuffer(type.rasterX, type.rasterY, type.colours);
    // Has to follow the line above, which replaces the whole framebuffer, palette included.
    platform_.screen.palette = defaultPalette;
    updateMapping();
  }

  // Nothing to do for these three: points come in NDC, and each output call brings its own clip.
  void activate(const Glimit&) override {}
  void deactivate() override {}
  void selectTransformation(const Glimit&) override {}

  void setWindow(const Glimit& window) override {
    wsWindow_ = window;
    updateMapping();
  }

  void setViewport(const Glimit& viewport) override {
    wsViewport_ = viewport;
    updateMapping();
  }

  void clear(Gclrflag flag) override {
    // A conditional clear does nothing on a screen without output since the last clear, or since
    // opening.
    if (flag == GCONDITIONALLY && !drawnSinceClear_) return;
    std::fill(platform_.screen.pixels.begin(), platform_.screen.pixels.end(), 0);
    drawnSinceClear_ = false;
    ++platform_.screen.changes;
  }

  void setColourRep(int index, const Gcobundl& rep) override {
    if (index < 0 || index >= static_cast<int>(platform_.screen.palette.size())) return;
    // Pixels hold indices, so what is already drawn in this index changes colour without being
    // drawn again.
    platform_.screen.palette[static_cast<std::size_t>(index)] =
        Rgb{channel(rep.red), channel(rep.green), channel(rep.blue)};
    ++platform_.screen.changes;
  }

  void polyline(std::span<const Gpoint> points, const LineStyle& style,
                const Glimit& clip) override {
    // The scale multiplies the rounded thickness: a width of 2 at scale 2 is 4 pixels, with each
    // dash step 2 pixels long.
    drawPolyline(platform_.screen, clipRect(clip), toPixels(points),
                 LinePen{style.type, scale_ * lineThickness(style.width), style.colour, scale_});
    drawn();
  }

  void polymarker(std::span<const Gpoint> points, const MarkerStyle& style,
                  const Glimit& clip) override {
    const PixelRect rect = clipRect(clip);
    for (const Gpoint& p : points) {
      drawMarker(platform_.screen, rect, toPixel(p), style.type, style.size, style.colour, scale_);
    }
    drawn();
  }

  void fillArea(std::span<const Gpoint> points, const FillStyle& style,
                const Glimit& clip) override {
    const PixelRect rect = clipRect(clip);
    std::vector<RasterPoint> corners = toPixels(points);
    if (style.interior == GSOLID || style.interior == GHATCH) {
      fillPolygon(platform_.screen, rect, corners, style.interior, style.styleIndex, style.colour,
                  scale_);
    } else {
      // drawPolyline joins only neighbouring points, so the first corner is repeated to close the
      // outline: a triangle becomes four points and three segments.
      corners.push_back(corners.front());
      drawPolyline(platform_.screen, rect, corners, LinePen{1, scale_, style.colour, scale_});
    }
    drawn();
  }

  void text(const Gpoint& at, std::string_view text, const TextStyle& style,
            const Glimit& clip) override {
    const CellGrid& grid = gridOf(style);
    const CellBox box = cellBox(grid, toPixel(at), text.size(), style.align);
    drawCells(platform_.screen, clipRect(clip), grid, box, text, style.colour);
    drawn();
  }

  Gextent textExtent(const Gpoint& at, std::string_view text,
                     const TextStyle& style) const override {
    // Uses the same grid and box as text(), so the extent matches the cells drawn. The
    // concatenation point is the text point moved right by the full width, whatever the alignment.
    const CellBox box = cellBox(gridOf(style), toPixel(at), text.size(), style.align);
    const Gpoint lower = toNdc(box.x, box.y);
    const Gpoint upper = toNdc(box.x + box.width, box.y + box.height);
    Gextent extent;
    extent.concat = Gpoint{at.x + (upper.x - lower.x), at.y};
    extent.corners = {lower, Gpoint{upper.x, lower.y}, upper, Gpoint{lower.x, upper.y}};
    return extent;
  }

  std::optional<Gpoint> requestLocator(const LocatorRequest& request) override {
    // The leading :: is needed, as the plain name would find this method itself.
    return ::requestLocator(platform_, screenLocatorState(platform_), request);
  }

  std::optional<std::string> requestString(const StringRequest& request) override {
    const RasterPoint perMetre = pixelsPerMetre(display_, scale_);
    // The echo area is in metres on the display, so it bypasses the NDC mapping. The box includes
    // its upper pixels: an upper edge at 100 makes 99 the last column, hence the - 1.
    const PixelRect box = pixelRect(
        platform_.screen,
        RasterPoint{request.echoArea.xmin * perMetre.x, request.echoArea.ymin * perMetre.y},
        RasterPoint{request.echoArea.xmax * perMetre.x - 1,
                    request.echoArea.ymax * perMetre.y - 1});
    return editString(platform_, grid_, box, request);
  }

 private:
  const CellGrid& gridOf(const TextStyle& style) const {
    return style.font == 2 ? narrowGrid_ : grid_;
  }
  void updateMapping() {
    platform_.mapping = rasterMapping(wsWindow_, wsViewport_, display_, scale_);
  }

  void drawn() {
    drawnSinceClear_ = true;
    ++platform_.screen.changes;
  }

  RasterPoint toPixel(Gpoint ndc) const {
    const ScreenMapping& m = platform_.mapping;
    return RasterPoint{m.scaleX * ndc.x + m.offsetX, m.scaleY * ndc.y + m.offsetY};
  }

  std::vector<RasterPoint> toPixels(std::span<const Gpoint> points) const {
    std::vector<RasterPoint> pixels(points.size());
    std::transform(points.begin(), points.end(), pixels.begin(),
                   [this](Gpoint p) { return toPixel(p); });
    return pixels;
  }

  // The inverse of toPixel, for pixel edges.
  Gpoint toNdc(int x, int y) const {
    const ScreenMapping& m = platform_.mapping;
    return Gpoint{(x - m.offsetX) / m.scaleX, (y - m.offsetY) / m.scaleY};
  }

  // The viewport cut to the workstation window, in whole pixels: the upper edges take in
  // the whole stroke of a line drawn on them.
  PixelRect clipRect(const Glimit& viewport) const {
    const Glimit ndc = intersection(viewport, wsWindow_);
    PixelRect rect = pixelRect(platform_.screen, toPixel(Gpoint{ndc.xmin, ndc.ymin}),
                               toPixel(Gpoint{ndc.xmax, ndc.ymax}));
    // At scale 2 a line on an upper edge at pixel 638 covers 638 and 639, so xhi becomes 639. The
    // bounds may pass the screen's edge here; plot and fillPolygon check against the screen
    // themselves.
    rect.xhi += scale_ - 1;
    rect.yhi += scale_ - 1;
    return rect;
  }

  Platform& platform_;
  Gdspsize display_;
  CellGrid grid_;
  CellGrid narrowGrid_;  // text font 2
  int scale_;
  Glimit wsWindow_{0, 1, 0, 1};
  Glimit wsViewport_;
  // Set by drawn() and reset by clear(); a colour change does not count as output.
  bool drawnSinceClear_ = false;
};

}  // namespace

RasterPoint pixelsPerMetre(const Gdspsize& display, int pixelScale) {
  // One stroke width is held back so that a line on the far edge still fits: with 1280 columns at
  // scale 2 the right edge maps to 1278, and its stroke covers 1278 and 1279.
  return RasterPoint{(display.rasterX - pixelScale) / display.deviceX,
                     (display.rasterY - pixelScale) / display.deviceY};
}

ScreenMapping rasterMapping(const Glimit& wsWindow, const Glimit& wsViewport,
                            const Gdspsize& display, int pixelScale) {
  // Two steps are folded into one here, NDC to metres and metres to pixels, so offsets are scaled
  // as well. With a scale of 0.2, no offset and 3000 pixels per metre, scaleX is 600 and NDC 0.5
  // lands at pixel 300. scaleX and scaleY differ where pixels are not square.
  const UniformMap ws = keepProportions(wsWindow, wsViewport);
  const RasterPoint perMetre = pixelsPerMetre(display, pixelScale);
  return ScreenMapping{ws.scale * perMetre.x,
                       ws.scale * perMetre.y,
                       ws.offsetX * perMetre.x,
                       ws.offsetY * perMetre.y,
                       display.deviceX,
                       display.deviceY,
                       pixelScale};
}

// The caller owns the result. Opening replaces the platform's screen, palette and mapping at once.
std::unique_ptr<Workstation> openRasterWorkstation(Platform& platform, const ScreenType& type,
                                                   const Gdspsize& display) {
  return std::make_unique<RasterWorkstation>(platform, type, display);
}

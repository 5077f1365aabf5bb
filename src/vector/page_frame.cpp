/*
 * Converts between normalized coordinates, whose y runs upwards, and page points, whose y runs
 * downwards. The page measurements are worked out from window and viewport at each call, so a
 * change to either shows in the next result. The colour table and the text conversion are
 * independent of them.
 */
#include "vector/page_frame.h"

#include "gks/gks_transform.h"
#include "platform/cp437.h"

namespace {

// A metre is 72 / 0.0254 = 2834.6 points, rounded up here to whole units.
constexpr Gdspsize display{1.0, 1.0, 2835, 2835};

}  // namespace

Gdspsize vectorDisplaySize() {
  return display;
}

double PageFrame::width() const {
  return (viewport.xmax - viewport.xmin) * pointsPerMetre;
}

double PageFrame::height() const {
  return (viewport.ymax - viewport.ymin) * pointsPerMetre;
}

// The map gives metres; taking off the viewport's lower corner puts the page's origin at 0, and
// subtracting from the height turns y over.
Gpoint PageFrame::toPage(Gpoint p) const {
  const UniformMap map = keepProportions(window, viewport);
  return {(map.scale * p.x + map.offsetX - viewport.xmin) * pointsPerMetre,
          height() - (map.scale * p.y + map.offsetY - viewport.ymin) * pointsPerMetre};
}

// Undoes toPage() step by step in reverse, so the two must change together. The map's scale must
// not be 0.
Gpoint PageFrame::toNdc(Gpoint page) const {
  const UniformMap map = keepProportions(window, viewport);
  return {(page.x / pointsPerMetre + viewport.xmin - map.offsetX) / map.scale,
          ((height() - page.y) / pointsPerMetre + viewport.ymin - map.offsetY) / map.scale};
}

PageRect PageFrame::clipRect(const Glimit& clip) const {
  const Glimit box = intersection(clip, window);
  const Gpoint low = toPage({box.xmin, box.ymin});
  const Gpoint high = toPage({box.xmax, box.ymax});
  // The upper edge has the smaller y on the page, so the top left corner is low.x with high.y.
  return {low.x, high.y, high.x - low.x, low.y - high.y};
}

double PageFrame::fontSize(const TextStyle& style) const {
  // Capitals 7.29 points high need a font of 7.29 / 0.729 = 10 points.
  return style.height * keepProportions(window, viewport).scale * pointsPerMetre / capHeight;
}

PageColours::PageColours() {
  colours_.fill(PageRgb{});
  colours_[0] = PageRgb{1, 1, 1};
}

void PageColours::set(int index, const Gcobundl& rep) {
  // Indices 0 to 16 have a place; a representation for another index is dropped.
  if (index < 0 || index >= static_cast<int>(colours_.size())) return;
  colours_[static_cast<std::size_t>(index)] = PageRgb{rep.red, rep.green, rep.blue};
}

PageRgb PageColours::of(int index) const {
  if (index < 0 || index >= static_cast<int>(colours_.size())) return colours_[1];
  return colours_[static_cast<std::size_t>(index)];
}

std::string pageText(std::string_view text, const TextStyle& style) {
  return style.font == 3 ? std::string(text) : utf8FromCp437(text);
}

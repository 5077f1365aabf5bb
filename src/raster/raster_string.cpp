/*
 * Edits one line of text in the echo box, key by key. editString keeps the text, and each round
 * has showEcho redraw the whole box before the next key is taken, so the screen follows from the
 * text alone. Return and Esc both leave the loop through the same blanking of the box.
 */
#include "raster/raster_string.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t returnKey = 13;
constexpr std::uint8_t escapeKey = 27;
constexpr int echoColour = 1;

void blankBox(Framebuffer& screen, const PixelRect& box) {
  // The box counts whole pixels, its upper ones included, while corners are edges; the + 1 takes
  // in the last column and row.
  const std::vector<RasterPoint> corners = {
      {static_cast<double>(box.xlo), static_cast<double>(box.ylo)},
      {static_cast<double>(box.xhi + 1), static_cast<double>(box.ylo)},
      {static_cast<double>(box.xhi + 1), static_cast<double>(box.yhi + 1)},
      {static_cast<double>(box.xlo), static_cast<double>(box.yhi + 1)}};
  fillPolygon(screen, box, corners, GSOLID, 1, 0);
}

// The text from the lower left of the echo box, then the cursor: a blank shown inverse.
void showEcho(Framebuffer& screen, const CellGrid& grid, const PixelRect& box,
              const std::string& text) {
  // Without blanking, the old cursor cell would remain to the right after Backspace shortens the
  // text.
  blankBox(screen, box);
  CellBox cells{box.xlo, box.ylo, grid.width * static_cast<int>(text.size()), grid.height};
  drawCells(screen, box, grid, cells, text, echoColour);
  cells.x += cells.width;
  drawCells(screen, box, grid, cells, " ", 0);
  ++screen.changes;
}

bool printable(KeyPress key) {
  return key.code >= 32 && key.code != 127;
}

}  // namespace

std::optional<std::string> editString(Platform& platform, const CellGrid& grid,
                                      const PixelRect& echoBox, const StringRequest& request) {
  // A negative size would turn into a huge one in the cast; as 0 it lets no character in.
  const auto bufferSize = static_cast<std::size_t>(std::max(request.record.bufferSize, 0));
  std::string text = request.initial.substr(0, bufferSize);
  std::optional<std::string> answer;
  while (true) {
    showEcho(platform.screen, grid, echoBox, text);
    const KeyPress key = takeKey(platform);
    if (key.code == returnKey) {
      answer = text;
      break;
    }
    // The answer stays nullopt here, whereas Return on an empty text gives an empty string.
    if (key.code == escapeKey) break;
    if (key.code == backspaceKey) {
      if (!text.empty()) text.pop_back();
    } else if (printable(key) && text.size() < bufferSize) {
      text += static_cast<char>(key.code);
    }
  }
  blankBox(platform.screen, echoBox);
  ++platform.screen.changes;
  return answer;
}

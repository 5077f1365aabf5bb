// What the two page writers share: the page of the workstation viewport and the
// normalized coordinates on it, the colour table, and the font of the texts.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "gks/gks.h"
#include "gks/workstation.h"

inline constexpr double pointsPerMetre = 72 / 0.0254;
// The height of DejaVu Sans's capitals, a fraction of its size: a text's height is theirs.
inline constexpr double capHeight = 0.729;

// Display surface of a page: a square metre, in points.
Gdspsize vectorDisplaySize();

// Told when the page could not be written; the file named is then as it was.
using PageFailureHandler = std::function<void()>;

// A rectangle on the page, in points, y downwards from the page's top.
struct PageRect {
  double x = 0, y = 0, width = 0, height = 0;
};

// The workstation window (normalized coordinates) on the page of the workstation viewport
// (metres), at one scale for both axes.
struct PageFrame {
  Glimit window{0, 1, 0, 1};
  Glimit viewport{0, 1, 0, 1};

  double width() const;   // points
  double height() const;  // points
  // Normalized coordinates to page points, y downwards from the page's top, and back.
  Gpoint toPage(Gpoint ndc) const;
  Gpoint toNdc(Gpoint page) const;
  // The clip rectangle within the window.
  PageRect clipRect(const Glimit& clip) const;
  // The size (points) of the font whose capitals are the style's height.
  double fontSize(const TextStyle& style) const;
};

struct PageRgb {
  double red = 0, green = 0, blue = 0;
};

// The colour representations of a page: white background, black elsewhere until set.
class PageColours {
 public:
  PageColours();
  void set(int index, const Gcobundl& rep);
  // Out of range: the colour of index 1.
  PageRgb of(int index) const;

 private:
  std::array<PageRgb, 17> colours_;
};

// Texts are code page 437 but in the pages' own font, whose texts are UTF-8: the text in
// UTF-8.
std::string pageText(std::string_view text, const TextStyle& style);

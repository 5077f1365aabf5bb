/*
 * Builds an SVG page in memory and writes it when the workstation is destroyed. Each drawing call
 * turns its points into page points through frame_ and appends elements to body_, inside a group
 * that clips them. The page size is fixed by the first activation or drawing, so window and
 * viewport should be set before that. The destructor joins header, body and end tag, writes them
 * to the replacement file and commits it; if the commit fails, the failure handler is told.
 */
#include "vector/svg_workstation.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/replace_file.h"
#include "vector/vector_style.h"

namespace {

constexpr double pointsPerMm = 72 / 25.4;
// DejaVu Sans's ascent and descent, fractions of its size.
constexpr double ascent = 0.928;
constexpr double descent = 0.236;
// The mean advance of a character, a fraction of the size: the estimate of a text's width.
constexpr double meanAdvance = 0.6;

// The number with at most the places after its point, without trailing zeros, in any
// locale.
std::string decimal(double value, int places) {
  const double unit = std::pow(10.0, places);
  // The limit keeps the scaled value within long long: 1e9 with 4 places is 1e13.
  const double clamped = std::clamp(value, -1e9, 1e9);
  // Rounding comes before the split so that it can carry: 1.9996 with 3 places becomes 2000 and
  // prints as "2".
  const long long scaled = std::llround(std::abs(clamped) * unit);
  const long long whole = scaled / static_cast<long long>(unit);
  long long fraction = scaled % static_cast<long long>(unit);
  // The sign is set by hand because the whole part of -0.5 is 0. A value that rounds to 0 gets
  // none, so "-0" does not appear.
  std::string text = (clamped < 0 && scaled != 0 ? "-" : "") + std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // The leading zeros lost in the integer are put back before trailing ones go: 2.05 with 3 places
  // has fraction 50, then "050", then "05".
  digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + "." + digits;
}

std::string number(double points) {
  return decimal(points, 3);
}

// Parts outside 0 to 1 are clamped, so each takes exactly two digits: (1, 0.5, 0) gives #ff8000.
std::string colourText(const PageRgb& rgb) {
  constexpr char hex[] = "0123456789abcdef";
  std::string text = "#";
  for (const double part : {rgb.red, rgb.green, rgb.blue}) {
    const auto byte = static_cast<unsigned>(std::lround(std::clamp(part, 0.0, 1.0) * 255));
    text += hex[byte / 16];
    text += hex[byte % 16];
  }
  return text;
}

// For text between tags only: quotes pass unchanged, so the result does not belong in an
// attribute. Control characters are dropped, as XML 1.0 forbids most of them. The cast keeps UTF-8
// bytes from 0x80 up, which are negative where char is signed.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
    }
  }
  return out;
}

std::string pointList(std::span<const Gpoint> points) {
  std::string list;
  for (const Gpoint& p : points) {
    if (!list.empty()) list += ' ';
    list += number(p.x) + ',' + number(p.y);
  }
  return list;
}

// The stroke of a line of the type and width factor in the colour.
std::string strokeOf(const std::string& colour, int lineType, double widthFactor) {
  // The text is a run of attributes with a leading space, to go inside an open tag. Without
  // fill="none" SVG would fill the shape in black.
  std::string text = " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
                     number(lineWidthPoints(widthFactor)) + "\" stroke-linejoin=\"round\"";
  const std::vector<double> dashes = dashLengths(lineType);
  if (!dashes.empty()) {
    std::string list;
    for (const double length : dashes) list += (list.empty() ? "" : " ") + number(length);
    text += " stroke-dasharray=\"" + list + "\"";
  }
  return text;
}

// Exact comparison is enough: the same clip and frame give the same doubles, and a near miss only
// costs another group.
bool sameBox(const PageRect& a, const PageRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Between calls body_ has at most one open group, the one groupOpen_ and groupBox_ describe. Code
// that appends a drawing calls beginDrawing() first, so that the group fits its clip rectangle.
class SvgWorkstation final : public Workstation {
 public:
  SvgWorkstation(std::unique_ptr<FileReplacement> file, PageFailureHandler onFailure)
      : file_(std::move(file)), onFailure_(std::move(onFailure)) {}

  ~SvgWorkstation() override {
    // A workstation that was never activated or drawn on still needs a header for a well-formed
    // page.
    ensurePage();
    // An open group has to end before the closing svg tag.
    closeGroup();
    const std::string page = header_ + body_ + "</svg>\n";
    if (std::fwrite(page.data(), 1, page.size(), file_->stream()) != page.size()) {
      // The cause is handed over before commit(), which decides the outcome.
      file_->writeFailed(errno);
    }
    // The handler runs inside a destructor, so an exception leaving it would end the program.
    if (!file_->commit() && onFailure_) onFailure_();
  }
  SvgWorkstation(const SvgWorkstation&) = delete;
  SvgWorkstation& operator=(const SvgWorkstation&) = delete;

  // Fixes the page size even if nothing is drawn. A viewport set later moves what is drawn but
  // leaves the size in the header as it is.
  void activate(const Glimit&) override { ensurePage(); }
  void deactivate() override {}
  void selectTransformation(const Glimit&) override {}
  void setWindow(const Glimit& window) override { frame_.window = window; }
  void setViewport(const Glimit& viewport) override { frame_.viewport = viewport; }

  // The page holds one drawing: a new one replaces what was drawn.
  void clear(Gclrflag flag) override {
    if (flag == GCONDITIONALLY && body_.empty()) return;
    body_.clear();
    // The open group's start tag went with the body; a flag left set would add an end tag without
    // a start. The header stays, and with it the page size.
    groupOpen_ = false;
  }

  void setColourRep(int index, const Gcobundl& rep) override { colours_.set(index, rep); }

  void polyline(std::span<const Gpoint> points, const LineStyle& style,
                const Glimit& clip) override {
    // Checked before beginDrawing(), so that a line too short to draw leaves no empty group.
    if (points.size() < 2) return;
    beginDrawing(clip);
    body_ += "<polyline points=\"" + pagePoints(points) + "\"" +
             strokeOf(colourOf(style.colour), style.type, style.width) + "/>\n";
  }

  void polymarker(std::span<const Gpoint> points, const MarkerStyle& style,
                  const Glimit& clip) override {
    beginDrawing(clip);
    const std::string colour = colourOf(style.colour);
    const double r = markerRadiusPoints(style.size);
    std::string path;
    for (const Gpoint& p : points) {
      const Gpoint at = frame_.toPage(p);
      // Type 1 is a filled square one step wide, centred on the point; style.size plays no part.
      // The other types gather in one path, written once after the loop.
      if (style.type == 1) {
        body_ += "<rect x=\"" + number(at.x - stepPoints / 2) + "\" y=\"" +
                 number(at.y - stepPoints / 2) + "\" width=\"" + number(stepPoints) +
                 "\" height=\"" + number(stepPoints) + "\" fill=\"" + colour + "\"/>\n";
        continue;
      }
      if (style.type == 4) {
        const std::string radius = number(r) + ' ' + number(r) + " 0 1 0 ";
        // The circle is two half arcs, from the right to the left point and back, because SVG
        // leaves out an arc that ends where it starts.
        path += 'M' + number(at.x + r) + ' ' + number(at.y) + 'A' + radius + number(at.x - r) +
                ' ' + number(at.y) + 'A' + radius + number(at.x + r) + ' ' + number(at.y) + 'Z';
      }
      // Gives nothing for type 4, so a circle gets no strokes added.
      for (const PageSegment& line : markerStrokes(style.type, style.size, at)) {
        path += segment(line.from.x, line.from.y, line.to.x, line.to.y);
      }
    }
    if (!path.empty()) body_ += "<path d=\"" + path + "\"" + strokeOf(colour, 1, 1) + "/>\n";
  }

  void fillArea(std::span<const Gpoint> points, const FillStyle& style,
                const Glimit& clip) override {
    if (points.size() < 2) return;
    beginDrawing(clip);
    const std::string colour = colourOf(style.colour);
    const std::string corners = pagePoints(points);
    // Solid areas use the even-odd rule, so parts that an outline encloses twice stay open.
    // Interiors other than solid and hatch are drawn as an outline, which the polygon closes
    // itself.
    if (style.interior == GSOLID) {
      body_ +=
          "<polygon points=\"" + corners + "\" fill=\"" + colour + "\" fill-rule=\"evenodd\"/>\n";
    } else if (style.interior == GHATCH) {
      hatch(points, corners, style.styleIndex, colour);
    } else {
      body_ += "<polygon points=\"" + corners + "\"" + strokeOf(colour, 1, 1) + "/>\n";
    }
  }

  void text(const Gpoint& at, std::string_view text, const TextStyle& style,
            const Glimit& clip) override {
    beginDrawing(clip);
    const double size = frame_.fontSize(style);
    const Gpoint start = baselinePoint(at, style);
    std::string place = "x=\"" + number(start.x) + "\" y=\"" + number(start.y) + "\"";
    if (style.expansion != 1) {
      // The translation replaces x and y, because the scale would multiply an x given as an
      // attribute and shift the text. The text then starts at 0 and stretches about its anchor.
      place = "transform=\"translate(" + number(start.x) + ' ' + number(start.y) + ") scale(" +
              decimal(style.expansion, 4) + " 1)\"";
    }
    // Horizontal alignment is left to the viewer, which knows the real width of the text;
    // baselinePoint() moves it only vertically.
    const char* anchor = style.align.hor == GAH_CENTRE  ? "middle"
                         : style.align.hor == GAH_RIGHT ? "end"
                                                        : "start";
    body_ += "<text " + place + " font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
             number(size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colourOf(style.colour) +
             "\">" + escaped(pageText(text, style)) + "</text>\n";
  }

  Gextent textExtent(const Gpoint& at, std::string_view text,
                     const TextStyle& style) const override {
    const double size = frame_.fontSize(style);
    const std::string utf8 = pageText(text, style);
    // Counts characters, not bytes, by passing over UTF-8 continuation bytes (10xxxxxx): "Größe"
    // is 7 bytes but 5 characters, 30 points wide at size 10 without expansion.
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    });
    const double advance = meanAdvance * size * style.expansion * static_cast<double>(characters);
    Gpoint start = baselinePoint(at, style);
    // Here the start must be shifted by hand, to match what text-anchor does in text().
    if (style.align.hor == GAH_CENTRE) start.x -= advance / 2;
    if (style.align.hor == GAH_RIGHT) start.x -= advance;
    // Page y runs downwards, so the descent is added to reach the lower edge and the ascent
    // subtracted for the upper one.
    const Gpoint low = frame_.toNdc({start.x, start.y + descent * size});
    const Gpoint high = frame_.toNdc({start.x + advance, start.y - ascent * size});
    Gextent extent;
    // The next text's point lies one full width to the right of the given one, whatever the
    // alignment. The corners run from lower left by lower right and upper right to upper left.
    extent.concat = Gpoint{at.x + (high.x - low.x), at.y};
    extent.corners = {low, Gpoint{high.x, low.y}, high, Gpoint{low.x, high.y}};
    return extent;
  }

 private:
  // The page takes the size of the viewport at the first drawing: millimetres on paper,
  // points inside.
  void ensurePage() {
    // A header already made marks the size as fixed.
    if (!header_.empty()) return;
    // A viewport 0.1 m wide gives width="100mm" and a viewBox 283.465 wide, so one unit inside is
    // one point.
    const double mmWide = frame_.width() / pointsPerMm, mmHigh = frame_.height() / pointsPerMm;
    header_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        decimal(mmWide, 4) + "mm\" height=\"" + decimal(mmHigh, 4) + "mm\" viewBox=\"0 0 " +
        number(frame_.width()) + ' ' + number(frame_.height()) + "\">\n";
  }

  // What follows is clipped to the clip rectangle within the window: a group for each
  // rectangle in turn.
  void beginDrawing(const Glimit& clip) {
    ensurePage();
    const PageRect box = frame_.clipRect(clip);
    // Successive drawings with the same clip share a group, which keeps the file small.
    if (groupOpen_ && sameBox(box, groupBox_)) return;
    closeGroup();
    const std::string id = nextId("c");
    body_ += "<clipPath id=\"" + id + "\"><rect x=\"" + number(box.x) + "\" y=\"" + number(box.y) +
             "\" width=\"" + number(box.width) + "\" height=\"" + number(box.height) +
             "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    groupBox_ = box;
    groupOpen_ = true;
  }
  void closeGroup() {
    if (groupOpen_) body_ += "</g>\n";
    groupOpen_ = false;
  }

  // One counter serves both kinds and is not reset by clear(), so an id is not used twice in a
  // page.
  std::string nextId(const char* kind) { return kind + std::to_string(++ids_); }

  std::string colourOf(int index) const { return colourText(colours_.of(index)); }

  std::string pagePoints(std::span<const Gpoint> points) const {
    std::vector<Gpoint> onPage;
    onPage.reserve(points.size());
    for (const Gpoint& p : points) onPage.push_back(frame_.toPage(p));
    return pointList(onPage);
  }

  static std::string segment(double x0, double y0, double x1, double y1) {
    return 'M' + number(x0) + ' ' + number(y0) + 'L' + number(x1) + ' ' + number(y1);
  }

  // Where the text's baseline starts at the anchor so that it lies as its alignment asks.
  Gpoint baselinePoint(const Gpoint& at, const TextStyle& style) const {
    const double size = frame_.fontSize(style);
    // A positive shift lowers the baseline. At size 10 the top alignment moves it down by 9.28,
    // half by 3.645, and bottom moves it up by 2.36; other alignments leave it on the point.
    double shiftY = 0;
    if (style.align.ver == GAV_TOP) shiftY = ascent * size;
    if (style.align.ver == GAV_CAP) shiftY = capHeight * size;
    if (style.align.ver == GAV_HALF) shiftY = capHeight * size / 2;
    if (style.align.ver == GAV_BOTTOM) shiftY = -descent * size;
    const Gpoint p = frame_.toPage(at);
    return {p.x, p.y + shiftY};
  }

  // The area filled with the style's lines: clipped to it, lines across its box, fixed to
  // the page as the screen's hatching is fixed to the screen.
  void hatch(std::span<const Gpoint> points, const std::string& corners, int styleIndex,
             const std::string& colour) {
    // The bounds start inside out, so that the first point sets all four.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Gpoint& p : points) {
      const Gpoint at = frame_.toPage(p);
      x0 = std::min(x0, at.x);
      y0 = std::min(y0, at.y);
      x1 = std::max(x1, at.x);
      y1 = std::max(y1, at.y);
    }
    std::string path;
    for (const PageSegment& line : hatchSegments(styleIndex, {x0, y0}, {x1, y1})) {
      path += segment(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    // Without lines no clip path is written that nothing would use.
    if (path.empty()) return;
    const std::string id = nextId("h");
    // The lines reach beyond the area's box and are cut to its outline here. The path also lies in
    // the current group, so the clip rectangle holds as well.
    body_ += "<clipPath id=\"" + id + "\"><polygon points=\"" + corners +
             "\"/></clipPath>\n<path clip-path=\"url(#" + id + ")\" d=\"" + path + "\"" +
             strokeOf(colour, 1, 1) + "/>\n";
  }

  std::unique_ptr<FileReplacement> file_;
  PageFailureHandler onFailure_;
  PageFrame frame_;
  PageColours colours_;
  std::string header_;  // fixed at the first drawing
  std::string body_;
  // Meaningful only while groupOpen_ is true.
  PageRect groupBox_;
  bool groupOpen_ = false;
  int ids_ = 0;
};

}  // namespace

std::unique_ptr<Workstation> openSvgWorkstation(std::string_view connection,
                                                PageFailureHandler onFailure) {
  auto file = std::make_unique<FileReplacement>(std::filesystem::path(connection));
  // The class writes to the stream without checking it, so a file that could not be opened stops
  // here. The failure handler is not called in this case.
  if (file->stream() == nullptr) return nullptr;
  return std::make_unique<SvgWorkstation>(std::move(file), std::move(onFailure));
}

#include "postscript/postscript.h"

#include <array>
#include <optional>
#include <string>

#include "gks/gks_transform.h"
#include "postscript/postscript_file.h"
#include "postscript/postscript_page.h"
#include "postscript/postscript_prolog.h"
#include "postscript/postscript_text.h"

namespace {

// Ends a page: the page is printed and a new one begun.
constexpr std::string_view pageEnd = "copypage erasepage\n";

// The text sizes the last FS was written for.
struct FontSize {
  double height = 0;
  double width = 0;
  double expansion = 0;
  bool operator==(const FontSize&) const = default;
};

// Position of a line type in the prolog's LineTypes; types it lacks draw solid.
int lineTypeSlot(int type) {
  return type >= 1 && type <= 4 ? type - 1 : 0;
}

// Writes every operation as PostScript text. Clipping is the file's own (SetClip on
// activation and transformation change), so the primitives' clip rectangles go unused.
class PostScriptWorkstation final : public Workstation {
 public:
  explicit PostScriptWorkstation(std::unique_ptr<PostScriptFile> file) : file_(std::move(file)) {
    for (const std::string_view text : psPrologTexts()) write(text);
    writeSetTrans();
    file_->endDrawing();
  }

  // Finishes the last page and closes the file.
  ~PostScriptWorkstation() override { write(pageEnd); }

  void activate(const Glimit& viewport) override {
    write(psClipLines(clipOf(viewport)));
    write(psClipLines(clipOf(viewport)));
  }
  void deactivate() override { file_->endDrawing(); }
  void selectTransformation(const Glimit& viewport) override {
    write(psClipLines(clipOf(viewport)));
  }

  void setWindow(const Glimit& window) override {
    window_ = window;
    transformChanged();
  }
  void setViewport(const Glimit& viewport) override {
    viewport_ = viewport;
    transformChanged();
  }

  void clear(Gclrflag flag) override {
    if (flag == GCONDITIONALLY && !pageUsed_) return;
    write(pageEnd);
    pageUsed_ = false;
    if (setTransPending_) writeSetTrans();
  }

  void setColourRep(int index, const Gcobundl& rep) override {
    if (index < 0 || index >= 17) return;
    write(psColourRepLine(index, rep));
    lastColour_ = -1;
  }

  void polyline(std::span<const Gpoint> points, const LineStyle& style, const Glimit&) override {
    if (points.empty()) return;
    setLineWidth(style.width);
    setLineType(style.type);
    setColour(style.colour);
    write("N " + psPointLine(points[0], "M"));
    for (const Gpoint& p : points.subspan(1)) write(psPointLine(p, "L"));
    write("s\n");
    pageUsed_ = true;
  }

  void polymarker(std::span<const Gpoint> points, const MarkerStyle& style,
                  const Glimit& clip) override {
    if (style.type == 1) {
      setColour(style.colour);
      for (const Gpoint& p : points) write(psPointLine(p, "P"));
      pageUsed_ = true;
      return;
    }
    const TextStyle markerText = psMarkerTextStyle(style, page().scaleY);
    const std::string symbol(1, psMarkerCharacter(style.type));
    for (const Gpoint& p : points) text(p, symbol, markerText, clip);
  }

  void fillArea(std::span<const Gpoint> points, const FillStyle& style, const Glimit&) override {
    if (points.empty()) return;
    setColour(style.colour);
    write("N\n" + psPointLine(points[0], "M"));
    for (const Gpoint& p : points.subspan(1)) write(psPointLine(p, "L"));
    if (style.interior == GHATCH) return hatch(style.styleIndex);
    write(psPointLine(points[0], "L"));
    if (style.interior == GSOLID) return write("eofill\n");
    // Hollow, and patterns, which this workstation lacks: the outline at width factor 1.
    if (lineWidth_ != 1.0) write("1 SLW\n");
    write("s\n");
    write(psNumber(lineWidth_) + " SLW\n");
  }

  void text(const Gpoint& at, std::string_view text, const TextStyle& style,
            const Glimit&) override {
    setFont(style);
    setColour(style.colour);
    write(psString(text) + psPointLine(psTextStart(at, text.size(), style), "M S"));
    pageUsed_ = true;
  }

  // Courier measures: the advance of every character, the character height.
  Gextent textExtent(const Gpoint& at, std::string_view text,
                     const TextStyle& style) const override {
    const Gpoint low = psTextStart(at, text.size(), style);
    const double right = low.x + psTextWidth(text.size(), style);
    const double top = low.y + style.height;
    return Gextent{{right, low.y}, {{low, {right, low.y}, {right, top}, {low.x, top}}}};
  }

 private:
  void write(std::string_view text) { file_->add(text); }

  PageTransform page() const { return psPageTransform(window_, viewport_); }

  void writeSetTrans() {
    const PageTransform t = page();
    write(psSetTransLine(t.scaleX, t.scaleY, t.offsetX, t.offsetY));
    setTransPending_ = false;
  }

  // An empty page takes a new transformation at once, a used one at the next clear.
  void transformChanged() {
    if (pageUsed_) {
      setTransPending_ = true;
    } else {
      writeSetTrans();
    }
  }

  // Clipping is always on: the viewport within the workstation window.
  Glimit clipOf(const Glimit& viewport) const { return intersection(viewport, window_); }

  void setColour(int colour) {
    if (colour == lastColour_) return;
    write(psInteger(colour) + " SC\n");
    lastColour_ = colour;
  }

  void setLineWidth(double width) {
    const double factor = width < 0.01 ? 0.01 : width;
    if (factor == lineWidth_) return;
    write(psNumber(factor) + " SLW\n");
    lineWidth_ = factor;
  }

  void setLineType(int type) {
    const int slot = lineTypeSlot(type);
    if (slot == lineTypeSlot_) return;
    write(psInteger(slot) + " SLT\n");
    lineTypeSlot_ = slot;
  }

  void setFont(const TextStyle& style) {
    const FontSize size{style.height, style.width, style.expansion};
    if (font_ == size) return;
    const FontScale scale = psFontScale(style);
    write(psNumber(scale.x) + " " + psNumber(scale.y) + " FS\n");
    font_ = size;
  }

  // The path so far is consumed by the hatching procedure, defined in the file once.
  void hatch(int styleIndex) {
    const std::size_t slot = psHatchSlot(styleIndex);
    if (!hatchWritten_[slot]) {
      write(psHatchDefinition(slot));
      hatchWritten_[slot] = true;
    }
    write(std::string(" ") + psHatchLetter(slot) + "streepjes\n");
  }

  std::unique_ptr<PostScriptFile> file_;
  Glimit window_{0, 1, 0, 1};
  Glimit viewport_{0, psDisplay.deviceX, 0, psDisplay.deviceY};
  bool pageUsed_ = false;
  bool setTransPending_ = false;
  int lastColour_ = -1;
  double lineWidth_ = 1.0;
  int lineTypeSlot_ = 0;
  std::optional<FontSize> font_;  // none until the first text
  std::array<bool, 4> hatchWritten_{};
};

}  // namespace

Gdspsize postScriptDisplaySize() {
  return psDisplay;
}

std::unique_ptr<Workstation> openPostScriptWorkstation(std::string_view connection,
                                                       WriteFailureHandler onFailure) {
  std::unique_ptr<PostScriptFile> file =
      PostScriptFile::open(std::string(connection), pageEnd, std::move(onFailure));
  if (file == nullptr) return nullptr;
  return std::make_unique<PostScriptWorkstation>(std::move(file));
}

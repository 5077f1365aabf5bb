/*
 * Turns GKS output into cairo drawing on a PDF or SVG surface whose bytes stream into a
 * replacement file. A drawing call passes through beginDrawing, which creates the page if needed,
 * saves the context, clips and sets the colour; the call then builds a path or shows text, and
 * endDrawing restores the context. Points reach the page through frame_, which also gives the page
 * its size. Texts are measured on a separate scratch context, so their extents can be asked before
 * the page exists. The destructor finishes the surface first and only then commits the file.
 */
#include "vector/vector_workstation.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "files/replace_file.h"
#include "platform/library_allocations.h"
#include "vector/vector_style.h"

namespace {

constexpr const char* fontFamily = "DejaVu Sans";

struct SurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextCloser {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceCloser>;
using ContextPtr = std::unique_ptr<cairo_t, ContextCloser>;

// Cairo hands over its output in pieces, with the stream as closure. A short write is reported as
// an error, which stays in the surface's status until the destructor reads it.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  std::FILE* file = static_cast<std::FILE*>(closure);
  return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS
                                                      : CAIRO_STATUS_WRITE_ERROR;
}

// A text's font, size and place, measured on a context.
struct TextPlacement {
  Gpoint start;    // page points, on the baseline
  double advance;  // points
  double ascent;   // points above the baseline
  double descent;  // points below it
};

class VectorWorkstation final : public Workstation {
 public:
  // Measuring paints nothing, so one pixel is enough for the scratch surface. The real surface
  // waits until the viewport is known.
  VectorWorkstation(std::unique_ptr<FileReplacement> file, VectorFormat format,
                    PageFailureHandler onFailure)
      : file_(std::move(file)),
        format_(format),
        onFailure_(std::move(onFailure)),
        scratchSurface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
        scratch_(cairo_create(scratchSurface_.get())) {}

  // Closing a workstation that was never drawn on still creates a surface, so the file gets a
  // valid empty document.
  ~VectorWorkstation() override {
    ensurePage();
    context_.reset();
    // Finishing sends the remaining output through writeToFile, so the stream must still be open
    // here, and the status tells the whole result only afterwards.
    cairo_surface_finish(surface_.get());
    const bool drawn = cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS;
    surface_.reset();
    // After a failed drawing commit is not even tried, so the file is not put in its place; either
    // failure is reported through the handler, if there is one.
    if (!(drawn && file_->commit()) && onFailure_) onFailure_();
  }
  VectorWorkstation(const VectorWorkstation&) = delete;
  VectorWorkstation& operator=(const VectorWorkstation&) = delete;

  void activate(const Glimit&) override { ensurePage(); }
  void deactivate() override {}
  void selectTransformation(const Glimit&) override {}
  void setWindow(const Glimit& window) override { frame_.window = window; }
  // The surface reads its size from the frame once, so the viewport has to be set before activate
  // or the first drawing.
  void setViewport(const Glimit& viewport) override { frame_.viewport = viewport; }

  // Without a page there is nothing to clear, and a conditional clear leaves an unused page alone.
  // Otherwise the page is ended and the next drawing goes on a new one.
  void clear(Gclrflag flag) override {
    if (context_ == nullptr || (flag == GCONDITIONALLY && !pageUsed_)) return;
    cairo_show_page(context_.get());
    pageUsed_ = false;
  }

  void setColourRep(int index, const Gcobundl& rep) override { colours_.set(index, rep); }

  void polyline(std::span<const Gpoint> points, const LineStyle& style,
                const Glimit& clip) override {
    // Returning before beginDrawing leaves the page unused, and pathThrough may rely on a first
    // point.
    if (points.size() < 2) return;
    beginDrawing(clip, style.colour);
    pathThrough(points);
    stroke(style.type, style.width);
    endDrawing();
  }

  // Dots are filled one by one, while the strokes and circles of other types gather in one path
  // that is stroked once after the loop.
  void polymarker(std::span<const Gpoint> points, const MarkerStyle& style,
                  const Glimit& clip) override {
    cairo_t* cr = beginDrawing(clip, style.colour);
    const double r = markerRadiusPoints(style.size);
    for (const Gpoint& p : points) {
      const Gpoint at = frame_.toPage(p);
      if (style.type == 1) {
        cairo_rectangle(cr, at.x - stepPoints / 2, at.y - stepPoints / 2, stepPoints, stepPoints);
        cairo_fill(cr);
        continue;
      }
      if (style.type == 4) {
        // Without a new sub-path cairo would draw a line from the end of the previous circle to
        // the start of this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, r, 0, 2 * M_PI);
      }
      for (const PageSegment& line : markerStrokes(style.type, style.size, at)) {
        segment(line.from.x, line.from.y, line.to.x, line.to.y);
      }
    }
    stroke(1, 1);
    endDrawing();
  }

  void fillArea(std::span<const Gpoint> points, const FillStyle& style,
                const Glimit& clip) override {
    if (points.size() < 2) return;
    cairo_t* cr = beginDrawing(clip, style.colour);
    pathThrough(points);
    cairo_close_path(cr);
    if (style.interior == GSOLID) {
      // Parts that the outline encloses twice stay empty, such as the middle of a five-pointed
      // star drawn in one go.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
    } else if (style.interior == GHATCH) {
      hatch(style.styleIndex);
    } else {
      // An interior that is neither solid nor hatched shows as its outline.
      stroke(1, 1);
    }
    endDrawing();
  }

  void text(const Gpoint& at, std::string_view text, const TextStyle& style,
            const Glimit& clip) override {
    const std::string utf8 = pageText(text, style);
    const TextPlacement placed = place(at, utf8, style);
    cairo_t* cr = beginDrawing(clip, style.colour);
    setFont(cr, style);
    cairo_move_to(cr, placed.start.x, placed.start.y);
    {
      [[maybe_unused]] const LibraryAllocations fontconfig;
      cairo_show_text(cr, utf8.c_str());
    }
    endDrawing();
  }

  // Uses the same placement as text, so the extent fits what is drawn. Page y runs downwards: with
  // the start at (100, 200), advance 50, ascent 12 and descent 3, the low corner is (100, 203) and
  // the high one (150, 188), before both go back to normalized coordinates.
  Gextent textExtent(const Gpoint& at, std::string_view text,
                     const TextStyle& style) const override {
    const TextPlacement placed = place(at, pageText(text, style), style);
    const Gpoint low = frame_.toNdc({placed.start.x, placed.start.y + placed.descent});
    const Gpoint high =
        frame_.toNdc({placed.start.x + placed.advance, placed.start.y - placed.ascent});
    Gextent extent;
    // The next text continues one advance to the right of the given point, whatever the alignment.
    extent.concat = Gpoint{at.x + (high.x - low.x), at.y};
    extent.corners = {low, Gpoint{high.x, low.y}, high, Gpoint{low.x, high.y}};
    return extent;
  }

 private:
  // The surface takes the page size of the viewport at the first drawing.
  void ensurePage() {
    if (surface_ != nullptr) return;
    const double w = frame_.width(), h = frame_.height();
    if (format_ == VectorFormat::pdf) {
      surface_.reset(cairo_pdf_surface_create_for_stream(writeToFile, file_->stream(), w, h));
      cairo_pdf_surface_set_metadata(surface_.get(), CAIRO_PDF_METADATA_CREATOR, "Vistrano");
    } else {
      surface_.reset(cairo_svg_surface_create_for_stream(writeToFile, file_->stream(), w, h));
      // With points as its unit the SVG page has the same physical size as the PDF page.
      cairo_svg_surface_set_document_unit(surface_.get(), CAIRO_SVG_UNIT_PT);
    }
    context_.reset(cairo_create(surface_.get()));
  }

  // Clipped to the clip rectangle within the window, in the colour.
  cairo_t* beginDrawing(const Glimit& clip, int colour) {
    ensurePage();
    cairo_t* cr = context_.get();
    // A cairo clip can only shrink, so the save here and the restore in endDrawing are what let
    // the next drawing have a different clip rectangle.
    cairo_save(cr);
    const PageRect box = frame_.clipRect(clip);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    // Clipping also empties the path, so the callers start with a fresh one.
    cairo_clip(cr);
    const PageRgb rgb = colours_.of(colour);
    cairo_set_source_rgb(cr, rgb.red, rgb.green, rgb.blue);
    pageUsed_ = true;
    return cr;
  }
  // Undoes clip, colour, line settings and font, but not the path, which cairo keeps outside the
  // saved state.
  void endDrawing() { cairo_restore(context_.get()); }

  // Needs at least one point. The path stays open; fillArea closes it itself.
  void pathThrough(std::span<const Gpoint> points) {
    cairo_t* cr = context_.get();
    cairo_new_path(cr);
    const Gpoint first = frame_.toPage(points[0]);
    cairo_move_to(cr, first.x, first.y);
    for (const Gpoint& p : points.subspan(1)) {
      const Gpoint at = frame_.toPage(p);
      cairo_line_to(cr, at.x, at.y);
    }
  }

  void segment(double x0, double y0, double x1, double y1) {
    cairo_move_to(context_.get(), x0, y0);
    cairo_line_to(context_.get(), x1, y1);
  }

  void stroke(int lineType, double widthFactor) {
    cairo_t* cr = context_.get();
    cairo_set_line_width(cr, lineWidthPoints(widthFactor));
    // Butt caps keep the dashes at their given length; other caps would reach into the gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const std::vector<double> dashes = dashLengths(lineType);
    // An empty list turns dashing off, which gives the solid line.
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cr);
  }

  // The path so far, filled with the style's lines: clipped to it, lines across its box.
  void hatch(int styleIndex) {
    cairo_t* cr = context_.get();
    double x0, y0, x1, y1;
    // The box must be taken before clipping, because cairo_clip uses up the path. The new clip
    // lies within that of beginDrawing, and endDrawing removes both.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    for (const PageSegment& line : hatchSegments(styleIndex, {x0, y0}, {x1, y1})) {
      segment(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    stroke(1, 1);
  }

  // Fontconfig, which cairo finds the font through, keeps its configuration to the end.
  void setFont(cairo_t* cr, const TextStyle& style) const {
    [[maybe_unused]] const LibraryAllocations fontconfig;
    cairo_select_font_face(cr, fontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const double size = frame_.fontSize(style);
    cairo_matrix_t matrix;
    // Only the width is stretched: size 10 with expansion 0.6 gives 6 across and 10 up.
    cairo_matrix_init_scale(&matrix, size * style.expansion, size);
    cairo_set_font_matrix(cr, &matrix);
  }

  // Where the text starts so that it lies as its alignment asks, by the font's measures.
  TextPlacement place(const Gpoint& at, const std::string& utf8, const TextStyle& style) const {
    cairo_t* cr = scratch_.get();
    setFont(cr, style);
    cairo_text_extents_t text;
    cairo_font_extents_t font;
    {
      [[maybe_unused]] const LibraryAllocations fontconfig;
      cairo_text_extents(cr, utf8.c_str(), &text);
      cairo_font_extents(cr, &font);
    }
    cairo_matrix_t matrix;
    cairo_get_font_matrix(cr, &matrix);
    // The vertical scale is the size without the expansion, so narrow text keeps its cap height.
    const double cap = capHeight * matrix.yy;
    // The shifts lead from the alignment point to the start of the baseline. An advance of 40
    // centred starts 20 to the left; an ascent of 9 aligned at the top puts the baseline 9 below
    // the point, since y grows downwards. Alignments not named here shift nothing.
    double shiftX = 0, shiftY = 0;
    if (style.align.hor == GAH_CENTRE) shiftX = text.x_advance / 2;
    if (style.align.hor == GAH_RIGHT) shiftX = text.x_advance;
    if (style.align.ver == GAV_TOP) shiftY = font.ascent;
    if (style.align.ver == GAV_CAP) shiftY = cap;
    if (style.align.ver == GAV_HALF) shiftY = cap / 2;
    if (style.align.ver == GAV_BOTTOM) shiftY = -font.descent;
    const Gpoint p = frame_.toPage(at);
    return {{p.x - shiftX, p.y + shiftY}, text.x_advance, font.ascent, font.descent};
  }

  // Owns the stream the surface writes to, so it must outlive surface_; being declared first, it
  // is destroyed last.
  std::unique_ptr<FileReplacement> file_;
  VectorFormat format_;
  PageFailureHandler onFailure_;
  SurfacePtr scratchSurface_;
  ContextPtr scratch_;  // measures texts before and beside the page
  SurfacePtr surface_;
  ContextPtr context_;
  PageFrame frame_;
  PageColours colours_;
  // Set by beginDrawing even if the clip hides the drawing, reset by clear.
  bool pageUsed_ = false;
};

}  // namespace

std::string_view vectorTypeName(VectorFormat format) {
  return format == VectorFormat::pdf ? "pdf" : "svg";
}

std::unique_ptr<Workstation> openVectorWorkstation(std::string_view connection, VectorFormat format,
                                                   PageFailureHandler onFailure) {
  auto file = std::make_unique<FileReplacement>(std::filesystem::path(connection));
  // The file is tried at once, so a bad path shows here as nullptr and not through onFailure.
  if (file->stream() == nullptr) return nullptr;
  return std::make_unique<VectorWorkstation>(std::move(file), format, std::move(onFailure));
}

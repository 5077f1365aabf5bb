// The PDF and SVG pages checked by the tools a reader's system has: qpdf, poppler's pdfinfo,
// pdftotext and pdftoppm, librsvg's rsvg-convert.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output, then standard error
};

// Runs the program (found on PATH) with the arguments and waits for it.
ToolRun runTool(const std::vector<std::string>& argv);

// The page size pdfinfo reads, in points ("Page size: W x H pts").
struct PageSize {
  double width = 0;
  double height = 0;
};
PageSize pdfPageSize(const std::filesystem::path& pdf);

// The text of the page as pdftotext reads it.
std::string pdfText(const std::filesystem::path& pdf);

// The words of the page with their boxes as pdftotext -bbox reads them: points, y downwards,
// the box the font's ascent and descent span.
struct PdfWord {
  std::string text;
  double xMin, yMin, xMax, yMax;
};
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);

// The straight strokes of the page ("x0 y0 m x1 y1 l S" in its uncompressed content), in
// the page's own coordinates: points, y downwards, as cairo writes them.
struct PdfSegment {
  double x0, y0, x1, y1;
  bool dashed;
};
std::vector<PdfSegment> pdfSegments(const std::filesystem::path& pdf);

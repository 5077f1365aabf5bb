// The interface between the kernel and its workstation drivers (raster screen,
// PostScript file). The kernel has already checked state and arguments and resolved
// every attribute; drivers get normalized device coordinates (NDC) and keep their own
// workstation state.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gks/gks.h"

struct LineStyle {
  int type = 1;  // 1 solid, 2 dashed, 3 dotted, 4 dash-dotted
  double width = 1.0;
  int colour = 1;
};

struct MarkerStyle {
  int type = 3;
  double size = 1.0;
  int colour = 1;
};

struct FillStyle {
  Gflinter interior = GHOLLOW;
  int styleIndex = 1;
  int colour = 1;
};

struct TextStyle {
  double width = 0.01;   // character height as the selected transformation maps it in x (NDC)
  double height = 0.01;  // character height as the selected transformation maps it in y (NDC)
  double expansion = 1.0;
  double spacing = 0.0;
  Gtxalign align;
  int colour = 1;
  int font = 1;  // 2: the narrow face; 3: the pages' font, the text in UTF-8
};

// A locator request as the kernel hands it to the screen driver.
struct LocatorRequest {
  Gpoint initial;  // NDC
  int pet = 1;
  Glimit echoArea;  // device coordinates
  Glocrec record;
};

struct StringRequest {
  std::string initial;  // code page 437
  int pet = 1;
  Glimit echoArea;  // device coordinates
  Gstringrec record;
};

class Workstation {
 public:
  virtual ~Workstation() = default;

  // Clipping rectangle (NDC): the viewport of the selected transformation.
  virtual void activate(const Glimit& viewport) = 0;
  virtual void deactivate() = 0;
  virtual void selectTransformation(const Glimit& viewport) = 0;
  virtual void setWindow(const Glimit& window) = 0;
  virtual void setViewport(const Glimit& viewport) = 0;
  virtual void clear(Gclrflag flag) = 0;
  virtual void setColourRep(int index, const Gcobundl& rep) = 0;

  virtual void polyline(std::span<const Gpoint> points, const LineStyle& style,
                        const Glimit& clip) = 0;
  virtual void polymarker(std::span<const Gpoint> points, const MarkerStyle& style,
                          const Glimit& clip) = 0;
  virtual void fillArea(std::span<const Gpoint> points, const FillStyle& style,
                        const Glimit& clip) = 0;
  virtual void text(const Gpoint& at, std::string_view text, const TextStyle& style,
                    const Glimit& clip) = 0;
  // Extent of a text as text() would draw it, in NDC.
  virtual Gextent textExtent(const Gpoint& at, std::string_view text,
                             const TextStyle& style) const = 0;

  // Input devices; workstations without them return nullopt at once.
  virtual std::optional<Gpoint> requestLocator(const LocatorRequest&) { return std::nullopt; }
  virtual std::optional<std::string> requestString(const StringRequest&) { return std::nullopt; }
};

// A workstation type as the layer that knows the drivers describes it to the kernel.
struct WorkstationType {
  std::string name;
  bool screen = false;  // takes input, one open at a time, its texts go to screenText
  int colourCount = 16;
  std::function<Gdspsize()> displaySize;
  // The driver on the connection; nullptr when it cannot be opened.
  std::function<std::unique_ptr<Workstation>(std::string_view connection)> open;
};

// What the kernel is given at gopengks: the types it can open, and where the texts drawn
// on a screen go as well (world coordinates of the selected transformation tnr).
struct WorkstationTypes {
  std::vector<WorkstationType> types;
  std::function<void(int tnr, const Gpoint& at, int colour, std::string_view text)> screenText;
};

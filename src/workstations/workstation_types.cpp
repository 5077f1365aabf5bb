/*
 * Builds the table of workstation types and hands it to the kernel. Each entry pairs a name with
 * two callbacks, one giving the display size and one opening the workstation, so nothing is opened
 * while the table is built. The callbacks carry what they need with them: the platform by
 * reference, the failure handlers as copies, and one size memory shared by the screen types.
 */
#include "workstations/workstation_types.h"

#include <memory>

#include "gks/workstation.h"
#include "postscript/postscript.h"
#include "raster/raster_workstation.h"
#include "raster/screen_types.h"
#include "vector/page_frame.h"
#ifdef VISTRANO_CAIRO_PAGES
#include "vector/vector_workstation.h"
#else
#include "vector/svg_workstation.h"
#endif

namespace {

// The platform is captured by reference and must outlive the kernel's use of this type.
WorkstationType screenWorkstationType(Platform& platform, const ScreenType& screen,
                                      const std::shared_ptr<ScreenSizeMemory>& sizes) {
  // Holds its own copy of the screen type and a share of the size memory, which therefore lives on
  // after programWorkstationTypes has returned.
  const auto displaySize = [screen, sizes] { return screenDisplaySize(screen, *sizes); };
  return WorkstationType{std::string(screen.name), true, 16, displaySize,
                         [&platform, screen, displaySize](std::string_view) {
                           // The size is asked for here, at the moment of opening, and not when
                           // the table is made; the connection string is ignored.
                           return openRasterWorkstation(platform, screen, displaySize());
                         }};
}

#ifdef VISTRANO_CAIRO_PAGES
WorkstationType pageWorkstationType(VectorFormat format,
                                    const std::function<void()>& onPageFailure) {
  return WorkstationType{std::string(vectorTypeName(format)), false, 17, vectorDisplaySize,
                         [format, onPageFailure](std::string_view connection) {
                           // The format is fixed when the type is made, while the connection
                           // arrives with each opening, so one function serves both PDF and SVG.
                           return openVectorWorkstation(connection, format, onPageFailure);
                         }};
}
#else
// Without cairo the SVG page alone, by the program's own writer.
WorkstationType svgWorkstationType(const std::function<void()>& onPageFailure) {
  return WorkstationType{"svg", false, 17, vectorDisplaySize,
                         [onPageFailure](std::string_view connection) {
                           return openSvgWorkstation(connection, onPageFailure);
                         }};
}
#endif

WorkstationTypes programWorkstationTypes(Platform& platform,
                                         const WriteFailureHandler& onPostScriptFailure,
                                         const std::function<void()>& onPageFailure) {
  WorkstationTypes all;
  // One memory for all screen types, made anew on each call, so that sizes remembered in an
  // earlier opening of the kernel do not carry over.
  const auto sizes = std::make_shared<ScreenSizeMemory>();
  // Must be set before a size callback runs, since the callbacks read this same object.
  sizes->folder = platform.screenSizeFolder;
  for (const ScreenType& screen : allScreenTypes()) {
    all.types.push_back(screenWorkstationType(platform, screen, sizes));
  }
  all.types.push_back(WorkstationType{"postscript", false, 17, postScriptDisplaySize,
                                      [onPostScriptFailure](std::string_view connection) {
                                        return openPostScriptWorkstation(connection,
                                                                         onPostScriptFailure);
                                      }});
#ifdef VISTRANO_CAIRO_PAGES
  for (const VectorFormat format : {VectorFormat::pdf, VectorFormat::svg}) {
    all.types.push_back(pageWorkstationType(format, onPageFailure));
  }
#else
  all.types.push_back(svgWorkstationType(onPageFailure));
#endif
  // Text is passed on to the platform's trace with its transformation number, position and colour;
  // this too relies on the platform outliving the table.
  all.screenText = [&platform](int tnr, const Gpoint& at, int colour, std::string_view text) {
    traceText(platform, tnr, at.x, at.y, colour, text);
  };
  return all;
}

}  // namespace

void gopengks(std::FILE* errorFile, Platform& platform,
              std::function<void(int error)> onPostScriptFailure,
              std::function<void()> onPageFailure) {
  // Calls the kernel's own overload, chosen by the WorkstationTypes argument, so this is not a
  // recursion.
  gopengks(errorFile, programWorkstationTypes(platform, onPostScriptFailure, onPageFailure));
}

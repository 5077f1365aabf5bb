/*
 * Draws the scene again on a page that covers the viewport of transformation 1, between openPage
 * and closePage.
 */
#include "commands/common/picture_page.h"

#include "commands/common/scene_redraw.h"
#include "commands/common/scoped_value.h"
#include "program/program.h"
#include "program/transformations.h"

PageResult writePicturePage(Program& program, const std::filesystem::path& file, double widthCm) {
  Glimit window, area;
  ginqnormtran(1, &window, &area);
  const PageResult opened = openPage(program, file, area, widthCm / 100);
  // A failed open leaves nothing to close, so its result is returned before any drawing.
  if (opened != PageResult::written) return opened;
  {
    // The page takes the drawing alone: no PostScript page for it.
    const ScopedValue notWriting(program.postscript.active, false);
    drawScene(program);
  }
  gselnormtran(pictureView);
  return closePage(program);
}

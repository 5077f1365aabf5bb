/*
 * Decides whether drawings are copied to PostScript and paints the mark for it, a solid area that
 * is wiped by filling the same area in colour 0.
 */
#include "view/writing_mark.h"

#include <array>

#include "gks/gks.h"
#include "program/transformations.h"

bool writingPostScript(const Program& program) {
  return program.postscript.active && program.postscript.open;
}

void showWritingMark(const Program& program, bool shown) {
  // Measured in pixels from the corner (1, 1): with both sizes 0.01 the mark spans 0.92 to 0.99
  // across and 0.90 to 0.99 up.
  const double px = program.layout.pixelWidth, py = program.layout.pixelHeight;
  const std::array<Gpoint, 4> mark = {Gpoint{1 - px, 1 - py},
                                      {1 - px, 1 - 10 * py},
                                      {1 - 8 * px, 1 - 10 * py},
                                      {1 - 8 * px, 1 - py}};
  gselnormtran(pictureView);
  gsetfillintstye(GSOLID);
  gsetfillcolour(shown ? program.layout.textColour : 0);
  gfillarea(mark);
}

/*
 * Asks for a width from 1 to 100 cm and gives writePagePair a callback that writes one page, so
 * that the pages of the pair share the same width. Without a work solid, or when the prompt
 * returns no width, nothing is written.
 */
#include "commands/koerper/picture_command.h"

#include <algorithm>
#include <optional>

#include "commands/common/centimetre_prompt.h"
#include "commands/common/page_pair.h"
#include "commands/common/picture_page.h"
#include "program/program.h"

namespace {

constexpr double narrowestPictureCm = 1;
// The display surface of a page is a metre.
constexpr double widestPictureCm = 100;

}  // namespace

void pictureCommand(Program& program) {
  if (program.slots.workSolid.vertices.empty()) return;
  const std::optional<double> width = askCentimetres(program, {.title = "Breite in cm:",
                                                               .value = defaultPictureWidthCm,
                                                               .least = narrowestPictureCm,
                                                               .most = widestPictureCm,
                                                               .note = {}});
  if (!width) return;
  // Holds the upper limit whatever the prompt returns: 120 would become 100.
  const double cm = std::min(*width, widestPictureCm);
  writePagePair(program, program.shell.workName, [&program, cm](const std::filesystem::path& file) {
    return writePicturePage(program, file, cm);
  });
}

/*
 * Turns the finished net into a printable sheet at an edge length the user picks. The net is laid
 * out twice: first without a given edge, which yields the suggested value and upper limit for the
 * question, then with the answer. The second layout goes as a callback to the writer of the page
 * pair.
 */
#include "commands/ansicht/sheet_command.h"

#include <algorithm>
#include <optional>
#include <string>

#include "commands/ansicht/locale_paper.h"
#include "commands/ansicht/sheet_page.h"
#include "commands/common/centimetre_prompt.h"
#include "commands/common/page_pair.h"
#include "platform/cp437.h"
#include "program/program.h"

namespace {

constexpr double leastStepCm = 1;

NetSheet sheetOf(const Program& program, const NetCorners& corners, const SheetRequest& request) {
  return layOutSheet(program.slots.netSolid, corners, program.view.pictureShape, request);
}

}  // namespace

void sheetCommand(Program& program, const NetCorners& corners, bool letters) {
  SheetRequest request{.paper = localePaper(), .edge = std::nullopt, .letters = letters};
  const NetSheet largest = sheetOf(program, corners, request);
  if (largest.faces.empty()) return;
  const std::string most = centimetreText(largest.edge);
  const std::string note = cp437("höchstens ") + most;
  // The lower limit never exceeds the upper one: a largest edge of 12 gives the range 1 to 12, one
  // of 0.6 leaves just 0.6.
  const std::optional<double> edge =
      askCentimetres(program, {.title = "Kante in cm:",
                               .value = largest.edge,
                               .least = std::min(leastStepCm, largest.edge),
                               .most = largest.edge,
                               .note = note});
  if (!edge) return;
  request.edge = *edge;
  // This layout can still shrink the edge, so title and message use sheet.edge, not the number
  // typed.
  const NetSheet sheet = sheetOf(program, corners, request);
  const std::string title = sheetTitle(program.shell.workName, sheet.edge);
  const auto write = [&program, &sheet, &title](const std::filesystem::path& file) {
    return writeSheetPage(program, file, sheet, title);
  };
  if (sheet.shrunk) {
    writePagePair(program, program.shell.workName + "-bogen", write, cp437("Zu groß: Kante"),
                  "nun " + centimetreText(sheet.edge) + " cm");
  } else {
    writePagePair(program, program.shell.workName + "-bogen", write);
  }
}

#include "commands/common/page_pair.h"

#include <algorithm>
#include <array>
#include <vector>

#include "dialogs/drive_box.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "dialogs/prompt_lines.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

#ifdef __EMSCRIPTEN__
#include "platform/printer.h"
#endif

namespace {

// The web page writes the SVG page alone; its PDF comes from the browser's print dialog.
#ifdef __EMSCRIPTEN__
constexpr std::array pageExtensions = {".svg"};
// The SVG page in the browser's print dialog at its own size, to be saved there as PDF;
// true when the dialog opens.
bool printedAsPdf(const std::filesystem::path& svg) {
  return sendToPrinter(svg, "Browser");
}
#else
constexpr std::array pageExtensions = {".pdf", ".svg"};
// The PDF is written beside the SVG.
bool printedAsPdf(const std::filesystem::path&) {
  return false;
}
#endif

// The files' names, a line each when each fits on a line of the narrow face; else the
// name broken into lines and the extensions after it, so that a long name is never cut.
std::vector<std::string> nameLines(const std::string& name) {
  std::vector<std::string> lines;
  for (const char* extension : pageExtensions) lines.push_back(name + extension);
  const bool fit = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.size() <= narrowLineWidth;
  });
  if (fit) return lines;
  lines = promptLines(name, narrowLineWidth);
  lines.emplace_back(pageExtensions.size() == 1 ? pageExtensions[0] : ".pdf und .svg");
  return lines;
}

// The last line of the prompt for a message; Ok below it.
constexpr int lastMessageLine = 6;

}  // namespace

void writePagePair(Program& program, const std::string& name, const PageWriter& write,
                   std::string_view noteLine5, std::string_view noteLine6) {
  const std::filesystem::path folder = currentDriveDirectory(program);
  bool written = true;
  for (const char* extension : pageExtensions) {
    const std::string file = name + extension;
    if (write(folder / file) != PageResult::written) {
      written = false;
      break;
    }
    traceLine(program.platform, "page " + file);
  }
  clearPromptArea(program);
  if (!written) {
    reportFailure(program, 2, 7);
  } else {
    const std::string drive(1, static_cast<char>('A' + program.fileDialog.drives.current - 1));
    std::vector<std::string> lines = {"Geschrieben auf", "Laufwerk " + drive + ":"};
    const std::vector<std::string> names = nameLines(cp437(name));
    lines.insert(lines.end(), names.begin(), names.end());
    if (printedAsPdf(folder / (name + ".svg"))) {
      lines.insert(lines.end(), {"PDF: im Druck-", "dialog sichern"});
    }
    for (const std::string_view note : {noteLine5, noteLine6}) {
      if (!note.empty()) lines.emplace_back(note);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      showPromptLine(program, static_cast<int>(i) + 1, lines[i]);
    }
    waitForOk(program, std::max(lastMessageLine, static_cast<int>(lines.size())) + 1);
  }
  clearPromptArea(program);
  gselnormtran(pictureView);
}

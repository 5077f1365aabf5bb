#include "commands/common/page_pair.h"

#include <array>

#include "dialogs/drive_box.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

bool pagesWritable() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

void sayPagesDesktopOnly(Program& program) {
  clearPromptArea(program);
  showPromptLine(program, 1, "PDF und SVG nur");
  showPromptLine(program, 2, "im Programm auf");
  showPromptLine(program, 3, "dem Rechner.");
  waitForOk(program, 7);
  clearPromptArea(program);
  gselnormtran(pictureView);
}

void writePagePair(Program& program, const std::string& name, const PageWriter& write,
                   std::string_view noteLine5, std::string_view noteLine6) {
  const std::filesystem::path folder = currentDriveDirectory(program);
  bool written = true;
  for (const char* extension : {".pdf", ".svg"}) {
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
    showPromptLine(program, 1, "Geschrieben auf");
    showPromptLine(program, 2, "Laufwerk " + drive + ":");
    showPromptLine(program, 3, cp437(name + ".pdf"));
    showPromptLine(program, 4, cp437(name + ".svg"));
    if (!noteLine5.empty()) showPromptLine(program, 5, noteLine5);
    if (!noteLine6.empty()) showPromptLine(program, 6, noteLine6);
    waitForOk(program, 7);
  }
  clearPromptArea(program);
  gselnormtran(pictureView);
}

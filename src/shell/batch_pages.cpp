/*
 * Makes one picture or net sheet from the command line and ends with an exit code. The words are
 * parsed into a request; HeadlessRun then opens the kernel and the screen set-up on a scripted
 * display. writePage loads the file, takes over its stored cut and hands the program to the
 * picture or sheet writer. Failures end in one line on standard error and the code 1.
 */
#include "shell/batch_pages.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "commands/ansicht/sheet_page.h"
#include "commands/common/picture_page.h"
#include "commands/koerper/load_command.h"
#include "platform/platform.h"
#include "platform/script_display.h"
#include "program/program.h"
#include "shell/batch_request.h"
#include "shell/layout.h"

namespace {

// Returns the exit code 1 so that a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "vistrano: %s\n", message.c_str());
  return 1;
}

std::string whyNotWritten(PageResult result, const std::filesystem::path& output) {
  if (result == PageResult::unknownFormat) return output.string() + ": nur .pdf oder .svg";
  return output.string() + ": Schreiben mißlungen";
}

// A Return for the Ok after "mißlungen...", where the file cannot be read.
Script acknowledgement() {
  Script script;
  ScriptEvent ok;
  ok.key = KeyPress{13, 0};
  script.events.push_back(ok);
  return script;
}

// The program on a screen that nobody sees.
class HeadlessRun {
 public:
  HeadlessRun() : program_(platform_) {
    // The display has to be in place before openKernel, which hands this platform to the kernel.
    platform_.display = std::make_unique<ScriptDisplay>(acknowledgement());
    errorFile_ = openKernel(program_);
    // Passing false keeps a page run from creating or emptying re.va.
    opened_ = openScreen(program_, false);
    if (opened_) setScreenLayout(program_);
  }
  // Whatever is still open, a page among them, is closed with the kernel.
  ~HeadlessRun() { gemergencyclosegks(); }
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  bool opened() const { return opened_; }
  Program& program() { return program_; }

 private:
  // The order matters: program_ is built on platform_, so platform_ comes first and is destroyed
  // last. errorFile_ is still open while the destructor body closes the kernel that writes to it.
  Platform platform_;
  Program program_;
  FilePtr errorFile_;
  bool opened_ = false;
};

PageResult writeSheet(Program& program, const BatchRequest& request, std::string& error) {
  const Solid& solid = program.slots.workSolid;
  const int faces = static_cast<int>(solid.faces.size());
  // Only the upper limit is left to check, as the parser refuses numbers below 1. The count is
  // known only after loading.
  if (request.face && *request.face > faces) {
    error = "--face: " + request.input.filename().string() + " hat " + std::to_string(faces) +
            " Flächen";
    return PageResult::notWritten;
  }
  program.settings.showNames = request.names;
  // --face counts from 1 and the solid from 0, so --face 3 picks index 2.
  const int face = request.face ? *request.face - 1 : sheetMiddleFace(solid);
  const NetLayout layout = layOutWorkNet(program, face);
  const NetSheet sheet = layOutSheet(layout.net, layout.corners, program.view.pictureShape,
                                     {request.paper, request.edge, request.names});
  // The title takes the edge from the finished sheet, as request.edge is empty without --edge.
  const std::string title = sheetTitle(request.input.stem().string(), sheet.edge);
  return writeSheetPage(program, request.output, sheet, title);
}

int writePage(const BatchRequest& request) {
  HeadlessRun run;
  Program& program = run.program();
  if (!run.opened()) {
    return fail("kein Bildschirm vom Typ \"" + program.layout.workstationType + "\"");
  }
  // The ending is checked before loading, so a wrong one is reported even if the input is
  // unreadable too.
  if (pageTypeOf(request.output).empty()) {
    return fail(whyNotWritten(PageResult::unknownFormat, request.output));
  }
  // As Laden leaves the file, with its cut; a file it cannot read it says why of, on
  // standard error too.
  if (!loadFile(program, request.input)) return 1;
  if (!program.slots.section.faces.empty()) takeStoredCut(program, false);
  std::string error;
  const PageResult result = request.page == BatchPage::picture
                                ? writePicturePage(program, request.output, request.widthCm)
                                : writeSheet(program, request, error);
  // writeSheet's own text goes first, because it comes with notWritten and would otherwise be
  // replaced by the general message.
  if (!error.empty()) return fail(error);
  if (result != PageResult::written) return fail(whyNotWritten(result, request.output));
  return 0;
}

}  // namespace

bool isBatchPageRun(std::span<const std::string_view> args) {
  return !args.empty() && (args[0] == "--picture" || args[0] == "--sheet");
}

int runBatchPage(std::span<const std::string_view> args) {
  const BatchParse parse = parseBatchRequest(args, localePaper());
  if (!parse.request) return fail(parse.error);
  try {
    // When a ShutdownRequest leaves writePage, a finished HeadlessRun is unwound first, so the
    // kernel is closed before the message is printed.
    return writePage(*parse.request);
  } catch (const ShutdownRequest&) {
    return fail("unerwartete Eingabe");
  }
}

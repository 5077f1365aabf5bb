/*
 * Redirects GKS output from the screen to a PDF or SVG page and back; after openPage returns
 * written, closePage must follow, or the screen stays inactive.
 */
#include "commands/common/page_file.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "program/program.h"
#include "view/representations.h"

namespace {

bool isOpen(int ws) {
  std::vector<int> open;
  ginqopenws(&open);
  return std::find(open.begin(), open.end(), ws) != open.end();
}

}  // namespace

std::string_view pageTypeOf(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (ext == ".pdf") return "pdf";
  if (ext == ".svg") return "svg";
  return {};
}

PageResult openPage(Program& program, const std::filesystem::path& file, const Glimit& area,
                    double widthMetres) {
  const std::string_view type = pageTypeOf(file);
  if (type.empty()) return PageResult::unknownFormat;
  program.shell.pageWriteFailed = false;
  gopenws(pageWs, file.string(), type);
  // gopenws returns no result, so the list of open workstations shows whether it worked.
  if (!isOpen(pageWs)) return PageResult::notWritten;
  // Keeps the proportions of the area: 2 wide and 1 high on 0.2 m gives a height of 0.1 m.
  const double height = widthMetres * (area.ymax - area.ymin) / (area.xmax - area.xmin);
  gsetwswindow(pageWs, area);
  gsetwsviewport(pageWs, {0, widthMetres, 0, height});
  setScreenRepresentations(pageWs);
  gdeactivatews(screenWs);
  gactivatews(pageWs);
  return PageResult::written;
}

PageResult closePage(Program& program) {
  gdeactivatews(pageWs);
  gactivatews(screenWs);
  gclosews(pageWs);
  // Read only after gclosews, so that a failure while closing counts too.
  return program.shell.pageWriteFailed ? PageResult::notWritten : PageResult::written;
}

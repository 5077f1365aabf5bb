// Printing in a web page: the browser's print dialog is always there.
#include "platform/browser_canvas.h"
#include "platform/printer.h"

std::optional<std::string> readyPrinter() {
  return "Browser";
}

bool sendToPrinter(const std::filesystem::path& file, const std::string&) {
  return printImageFile(file.string());
}

// Printing in a web page: the browser's print dialog is always there.
#include "platform/browser_canvas.h"
#include "platform/printer.h"

bool printerReady() {
  return true;
}

bool sendToPrinter(const std::filesystem::path& file) {
  return printImageFile(file.string());
}

// PNG files of the screen in a web page: the browser's canvas encodes them.
#include <cerrno>

#include "platform/browser_canvas.h"
#include "platform/png_snapshot.h"

bool writePngSnapshot(const Framebuffer& screen, const std::string& path, int* error) {
  const bool written = writeCanvasPng(rgbaPixels(screen), screen.width, screen.height, path);
  if (!written && error != nullptr) *error = EIO;
  return written;
}

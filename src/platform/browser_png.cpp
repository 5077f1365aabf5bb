// PNG files of the screen in a web page: the browser's canvas encodes them.
#include "platform/browser_canvas.h"
#include "platform/png_snapshot.h"

bool writePngSnapshot(const Framebuffer& screen, const std::string& path) {
  return writeCanvasPng(rgbaPixels(screen), screen.width, screen.height, path);
}

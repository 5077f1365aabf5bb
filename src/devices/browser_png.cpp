// PNG files of the screen in a web page: the browser's canvas encodes them.
#include "devices/browser_canvas.h"
#include "devices/png_snapshot.h"

bool writePngSnapshot(const Framebuffer& screen, const std::string& path) {
  return writeCanvasPng(rgbaPixels(screen), screen.width, screen.height, path);
}

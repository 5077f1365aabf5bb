/*
 * Writes the optional trace of a run to the file named in the environment. openTrace sets the file
 * up once, and later calls append a line each. Without a file the tracing calls do nothing.
 */
#include "platform/trace.h"

#include <cstdlib>

#include "platform/cp437.h"

std::string openTrace(Trace& trace) {
  const char* path = std::getenv("VISTRANO_TRACE");
  if (path == nullptr || *path == 0) return {};
  trace.file.reset(std::fopen(path, "w"));
  if (!trace.file) return std::string("vistrano: cannot write the trace file ") + path;
  // One line at a time, so the trace is complete however the run ends.
  std::setvbuf(trace.file.get(), nullptr, _IOLBF, 0);
  return {};
}

std::string textTraceLine(int tnr, double x, double y, int colour, std::string_view cp437) {
  // %g keeps six significant digits: 1234567 is written as 1.23457e+06.
  char head[96];
  std::snprintf(head, sizeof head, "text %d %g %g %d \"", tnr, x, y, colour);
  std::string line = head;
  for (const char c : utf8FromCp437(cp437)) {
    if (c == '"' || c == '\\') line += '\\';
    line += c;
  }
  line += '"';
  return line;
}

void traceText(Platform& platform, int tnr, double x, double y, int colour,
               std::string_view cp437) {
  // Checked here as well as in traceLine, to spare building the line when nobody reads it.
  if (!platform.trace.file) return;
  traceLine(platform, textTraceLine(tnr, x, y, colour, cp437));
}

void traceLine(Platform& platform, std::string_view line) {
  std::FILE* file = platform.trace.file.get();
  if (file == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fputc('\n', file);
}

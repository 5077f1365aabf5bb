/*
 * Reads a figure file into one string, tests that string for usable text and probes whether a
 * directory can be listed; read and text failures return false through noteFault.
 */
#include "model/file_io.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "files/failure_text.h"
#include "model/text_scan.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool readTextFile(const std::filesystem::path& fileName, std::string& text, ReadFault* fault) {
  FilePtr file{std::fopen(fileName.c_str(), "rb")};
  if (!file) return noteFault(fault, 0, readFailureText(errno));
  text.clear();
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    // Tested before appending, so text stays within maxFigureFileBytes; on this failure it keeps
    // the part read so far.
    if (text.size() + got > maxFigureFileBytes) return noteFault(fault, 0, "Datei zu groß");
    text.append(buffer, got);
  }
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
  if (std::ferror(file.get()) != 0) return noteFault(fault, 0, readFailureText(errno));
  // Some editors begin UTF-8 text with a byte order mark, which is no part of the text.
  if (text.starts_with(utf8ByteOrderMark)) text.erase(0, utf8ByteOrderMark.size());
  return true;
}

bool isFilledText(std::string_view text, ReadFault* fault) {
  if (looksBinary(text)) return noteFault(fault, 0, "keine Textdatei");
  if (atEnd(TextScan{text})) return noteFault(fault, 0, "leere Datei");
  return true;
}

bool driveNotReady(const std::filesystem::path& directory) {
  std::error_code error;
  // A failed opening lands in error instead of throwing; an empty directory counts as ready.
  std::filesystem::directory_iterator listing{directory, error};
  return static_cast<bool>(error);
}

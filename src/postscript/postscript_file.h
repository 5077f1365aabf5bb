// The file of the PostScript workstation, written a drawing at a time. The first write
// that fails (a full disk, the limit on file sizes) cuts the file back to the end of the
// last whole drawing and ends its page there; nothing more is written, and the failure
// is told once.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Told the error number (errno) of the write, or of the close, that failed.
using WriteFailureHandler = std::function<void(int error)>;

class PostScriptFile {
 public:
  // The file created or emptied; nullptr when it cannot be opened for writing. pageEnd is
  // what ends the page after the last whole drawing when a write fails.
  static std::unique_ptr<PostScriptFile> open(const std::string& path, std::string_view pageEnd,
                                              WriteFailureHandler onFailure);
  // Writes what is still gathered and closes the file.
  ~PostScriptFile();
  PostScriptFile(const PostScriptFile&) = delete;
  PostScriptFile& operator=(const PostScriptFile&) = delete;

  // The text joins what is gathered for the file, which is written when it grows large.
  void add(std::string_view text);
  // Writes what is gathered: the file holds whole drawings up to here.
  void endDrawing();

 private:
  PostScriptFile(int fd, std::string_view pageEnd, WriteFailureHandler onFailure);
  // 0 when all of the text is written, else the error number.
  int writeAll(std::string_view text);
  // Back to the end of the last whole drawing; false when the file cannot be cut (a device).
  bool cutBack();
  void flush();
  void fail(int error);

  int fd_;
  std::string pageEnd_;
  WriteFailureHandler onFailure_;
  std::string pending_;
  off_t written_ = 0;  // bytes in the file
  off_t whole_ = 0;    // bytes up to the end of the last whole drawing
  bool failed_ = false;
};

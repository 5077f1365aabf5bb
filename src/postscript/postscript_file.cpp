/*
 * Gathers text in memory and writes it to a file descriptor, remembering up to which length the
 * file holds whole drawings. endDrawing flushes and moves that mark; the first failed write makes
 * fail cut the file back to it, append the page end and report the error. After that, add and
 * flush do nothing.
 */
#include "postscript/postscript_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// What is gathered in memory before it is written in the middle of a drawing.
constexpr std::size_t gatheredBytes = 64 * 1024;

}  // namespace

std::unique_ptr<PostScriptFile> PostScriptFile::open(const std::string& path,
                                                     std::string_view pageEnd,
                                                     WriteFailureHandler onFailure) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  return std::unique_ptr<PostScriptFile>(new PostScriptFile(fd, pageEnd, std::move(onFailure)));
}

PostScriptFile::PostScriptFile(int fd, std::string_view pageEnd, WriteFailureHandler onFailure)
    : fd_(fd), pageEnd_(pageEnd), onFailure_(std::move(onFailure)) {}

PostScriptFile::~PostScriptFile() {
  flush();
  // Closing can reveal a write error too; it is reported only when none was before.
  if (::close(fd_) != 0 && !failed_) {
    failed_ = true;
    if (onFailure_) onFailure_(errno);
  }
}

void PostScriptFile::add(std::string_view text) {
  if (failed_) return;
  pending_ += text;
  if (pending_.size() >= gatheredBytes) flush();
}

void PostScriptFile::endDrawing() {
  flush();
  if (!failed_) whole_ = written_;
}

int PostScriptFile::writeAll(std::string_view text) {
  while (!text.empty()) {
    const ssize_t done = ::write(fd_, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno;
    // No progress counts as a full disk; retrying could loop forever.
    if (done == 0) return ENOSPC;
    written_ += done;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
  return 0;
}

bool PostScriptFile::cutBack() {
  // Truncating does not move the file offset, so without the seek the next write would leave a
  // gap.
  if (::ftruncate(fd_, whole_) != 0 || ::lseek(fd_, whole_, SEEK_SET) != whole_) return false;
  written_ = whole_;
  return true;
}

void PostScriptFile::flush() {
  if (failed_ || pending_.empty()) return;
  const int error = writeAll(pending_);
  pending_.clear();
  if (error != 0) fail(error);
}

void PostScriptFile::fail(int error) {
  failed_ = true;
  // A page end written only in part is cut off again.
  if (cutBack() && writeAll(pageEnd_) != 0) cutBack();
  if (onFailure_) onFailure_(error);
}

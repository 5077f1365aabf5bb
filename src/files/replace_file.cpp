#include "files/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Creates a new file beside the target, named "." NAME "." and six random letters or
// digits, exclusively (O_EXCL), so never through an existing name or link; another name
// is drawn while the one drawn is taken. Its descriptor, or -1.
int createBeside(const std::filesystem::path& target, std::filesystem::path& created) {
  constexpr std::string_view letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr int attempts = 100;
  std::string prefix = ".";
  prefix += target.filename().string();
  prefix += '.';
  std::random_device random;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    std::string name = prefix;
    for (int i = 0; i < 6; ++i) name += letters[random() % letters.size()];
    const std::filesystem::path candidate = target.parent_path() / name;
    // 0666: the permissions of any new file, after the umask.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      created = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {
  const int fd = createBeside(target_, temporary_);
  if (fd < 0) {
    error_ = errno;
    return;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    error_ = errno;
    ::close(fd);
    return;
  }
  file_.reset(file);
}

void FileReplacement::writeFailed(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
}

FileReplacement::~FileReplacement() {
  file_.reset();
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

bool FileReplacement::commit() {
  if (!file_) return false;
  const bool flushed = std::fflush(file_.get()) == 0;
  if (!flushed) writeFailed(errno);
  // A write that failed unnoted leaves its mark in the stream's error flag.
  if (std::ferror(file_.get()) != 0) writeFailed(EIO);
  if (error_ == 0 && ::fsync(::fileno(file_.get())) != 0) writeFailed(errno);
  if (std::fclose(file_.release()) != 0) writeFailed(errno);
  if (error_ != 0) return false;
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) {
    writeFailed(error.value());
    return false;
  }
  temporary_.clear();
  return true;
}

bool replaceFileWith(const std::filesystem::path& target, std::string_view text, int* error) {
  FileReplacement replacement(target);
  if (replacement.stream() != nullptr &&
      std::fwrite(text.data(), 1, text.size(), replacement.stream()) != text.size()) {
    replacement.writeFailed(errno);
  }
  const bool written = replacement.commit();
  if (error != nullptr) *error = replacement.error();
  return written;
}

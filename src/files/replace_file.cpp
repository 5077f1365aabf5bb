#include "files/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// The permissions a new file gets from the process's umask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {
  // mkstemp makes the name unique and creates the file exclusively (O_EXCL).
  std::string pattern =
      (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return;
  temporary_ = pattern;
  std::FILE* file = ::fchmod(fd, newFileMode()) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    ::close(fd);
    return;
  }
  file_.reset(file);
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
  const bool written = std::fflush(file_.get()) == 0 && std::ferror(file_.get()) == 0 &&
                       ::fsync(::fileno(file_.get())) == 0;
  if (std::fclose(file_.release()) != 0 || !written) return false;
  std::error_code error;
  std::filesystem::rename(temporary_, target_, error);
  if (error) return false;
  temporary_.clear();
  return true;
}

bool replaceFileWith(const std::filesystem::path& target, std::string_view text) {
  FileReplacement replacement(target);
  if (replacement.stream() == nullptr) return false;
  std::fwrite(text.data(), 1, text.size(), replacement.stream());
  return replacement.commit();
}

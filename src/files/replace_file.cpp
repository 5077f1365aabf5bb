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
  if (fd < 0) return;
  std::FILE* file = ::fdopen(fd, "wb");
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

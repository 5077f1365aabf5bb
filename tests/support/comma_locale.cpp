/*
 * Gets a locale with a decimal comma, first from the system and otherwise by running localedef
 * into a temporary directory. Each failure on the way leaves the handle null.
 */
#include "comma_locale.h"

#include <langinfo.h>
#include <stdlib.h>

#include <string>
#include <string_view>

#include "platform/library_allocations.h"

namespace {

constexpr const char* name = "de_DE.UTF-8";

// Takes over the locale: it is either returned or freed.
locale_t withComma(locale_t locale) {
  if (locale != nullptr && std::string_view(nl_langinfo_l(RADIXCHAR, locale)) == ",") {
    return locale;
  }
  if (locale != nullptr) freelocale(locale);
  return nullptr;
}

}  // namespace

CommaLocale::CommaLocale() {
  handle_ = withComma(newlocale(LC_ALL_MASK, name, nullptr));
  if (handle_ != nullptr) return;
  std::string dir = (std::filesystem::temp_directory_path() / "vistrano-locale-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return;
  // Stored before localedef runs, so that the destructor removes the directory even when the build
  // fails.
  built_ = dir;
  std::string make = "localedef -i de_DE -f UTF-8 ";
  make += (built_ / name).string();
  make += " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) return;
  setenv("LOCPATH", built_.c_str(), 1);
  [[maybe_unused]] const LibraryAllocations kept;
  handle_ = withComma(newlocale(LC_ALL_MASK, name, nullptr));
  unsetenv("LOCPATH");
}

CommaLocale::~CommaLocale() {
  if (handle_ != nullptr) freelocale(handle_);
  if (!built_.empty()) std::filesystem::remove_all(built_);
}

#include "platform/file_lookup.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<fs::path> findFileAnyCase(const fs::path& dir, std::string_view name) {
  std::error_code error;
  if (fs::is_regular_file(dir / name, error)) return dir / name;
  std::optional<fs::path> found;
  // Stepping on with an error code: a directory that fails half-way ends the search
  // instead of throwing.
  fs::directory_iterator entry(dir, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path path = entry->path();
    std::error_code typeError;
    if (!sameIgnoringCase(path.filename().string(), name) || !entry->is_regular_file(typeError))
      continue;
    // Of several spellings the first in name order wins, so the choice does not depend on
    // the order the directory lists them in.
    if (!found || path < *found) found = path;
  }
  return found;
}

/*
 * Picks A4 or Letter from the two characters after the underscore of a locale's name; a name
 * without an underscore, such as "C", gives A4.
 */
#include "commands/ansicht/locale_paper.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// The countries whose paper is Letter.
constexpr std::array<std::string_view, 14> letterCountries = {
    "US", "CA", "MX", "CL", "CO", "CR", "DO", "GT", "NI", "PA", "PH", "PR", "SV", "VE"};

}  // namespace

Paper paperOfLocale(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return Paper::a4;
  const std::string_view country = locale.substr(underscore + 1, 2);
  return std::find(letterCountries.begin(), letterCountries.end(), country) != letterCountries.end()
             ? Paper::letter
             : Paper::a4;
}

Paper localePaper() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with text decides alone: LC_ALL=C gives A4
    // even when LANG is en_US.
    if (value != nullptr && *value != 0) return paperOfLocale(value);
  }
  return Paper::a4;
}

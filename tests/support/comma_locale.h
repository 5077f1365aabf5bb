// A locale whose decimal point is a comma, for the checks that numbers in files never
// follow the user's locale: the system's de_DE.UTF-8, or one built for the test.
#pragma once

#include <locale.h>

#include <filesystem>

class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // The locale, or nullptr when none could be had (the test then skips).
  locale_t get() const { return handle_; }

 private:
  locale_t handle_ = nullptr;
  std::filesystem::path built_;  // the directory of a locale built for the test
};

// Runs the calling thread in the locale while it lives.
class UsingLocale {
 public:
  explicit UsingLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~UsingLocale() { uselocale(previous_); }
  UsingLocale(const UsingLocale&) = delete;
  UsingLocale& operator=(const UsingLocale&) = delete;

 private:
  locale_t previous_;
};

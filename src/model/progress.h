// The progress words of loading and preparation ("Augenblick", "Maßstab", "berechnen...")
// reach the prompt area through a reporter the caller passes: show (true) or erase (false)
// the UTF-8 text on the given prompt line.
#pragma once

#include <functional>
#include <string_view>

using ProgressReporter = std::function<void(int line, bool show, std::string_view utf8Text)>;

// The prompt line the model's progress words stand on.
inline constexpr int progressLine = 8;

inline void reportProgress(const ProgressReporter& reporter, bool show, std::string_view text) {
  if (reporter) reporter(progressLine, show, text);
}

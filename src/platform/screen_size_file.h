// scherm.afm: the measured width and height (metres) of the visible screen picture, which
// the screen types report as their display size.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

struct ScreenSize {
  double width = 0;
  double height = 0;
};

// Both numbers, when two numbers separated by white space start the text ("%lf%lf") and
// both are greater than 0.
std::optional<ScreenSize> screenSizeOfText(std::string_view text);

// The file in dir, found without regard to the case of its name, read as above from the
// start of the file.
std::optional<ScreenSize> readScreenSize(const std::filesystem::path& dir);

// Writes "%lf %lf\n" in the C locale, replacing the file whole (replace_file.h); false when
// it could not be written, with the errno of the failure in *error when given.
bool writeScreenSize(const std::filesystem::path& dir, const ScreenSize& size,
                     int* error = nullptr);

// Whether the size can be a screen's picture: its height over its width from 0.3 to 3.
bool isScreenShape(const ScreenSize& size);

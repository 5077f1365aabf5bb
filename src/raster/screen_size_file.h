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
// it could not be written.
bool writeScreenSize(const std::filesystem::path& dir, const ScreenSize& size);

// Whether the size can be a screen's picture: its height over its width from 0.3 to 3.
bool isScreenShape(const ScreenSize& size);

// What the screen descriptions keep of the file while the kernel is open.
struct ScreenSizeMemory {
  std::filesystem::path folder = ".";  // where the file is read
  bool familyRead = false;
  std::optional<ScreenSize> family;
  bool shapeRejected = false;  // the line on standard error was written
};

// The file's size as the description of a screen type reads it: "hercules" every time it
// is asked, the description shared by the other types once, so that the first of them
// set up fixes it for the run. A size that cannot be a screen's is ignored, as if there
// were no file, with one line on standard error in the run.
std::optional<ScreenSize> describedScreenSize(std::string_view typeName, ScreenSizeMemory& memory,
                                              const std::filesystem::path& dir);

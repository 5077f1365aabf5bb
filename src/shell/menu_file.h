// menu.txt: menu texts and initial option states written by the user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "program/program.h"

// Reads the words of a menu.txt (code page 437) into the menu texts. Returns true when
// all five menus were read; after a short file the texts read so far stay.
bool readMenuWords(std::string_view text, MenuState& menu);

// After a complete menu.txt: the initial option states taken from the marks, and the
// marks of the projection and Extras switches made to agree with them.
void applyMenuMarks(MenuState& menu, ViewState& view, Settings& settings);

// The most characters of menu.txt that are read: its forty words at most, even padded with
// blanks, take far fewer; a file that has not given them by then is read as if it ended there.
inline constexpr std::size_t menuFileCharacters = 8192;

// Reads menu.txt from dir when it is there; a missing file leaves everything as it was.
void loadMenuFile(const std::filesystem::path& dir, MenuState& menu, ViewState& view,
                  Settings& settings);

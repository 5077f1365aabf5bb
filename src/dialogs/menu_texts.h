// The menu texts: the built-in table, the option marks and small questions about a text.
#pragma once

#include <string_view>

#include "program/program.h"

using MenuTable = decltype(MenuState::menuTexts);

// Where the switch entries stand (menu, entry).
struct EntryPlace {
  int menu = 0;
  int entry = 0;
};
namespace switches {
inline constexpr EntryPlace parallel{3, 3};
inline constexpr EntryPlace central{3, 4};
inline constexpr EntryPlace stereo{3, 5};
inline constexpr EntryPlace hatching{4, 2};
inline constexpr EntryPlace pointsOnEdges{4, 3};
inline constexpr EntryPlace upright{4, 4};
inline constexpr EntryPlace solidMode{4, 5};
inline constexpr EntryPlace names{4, 6};
}  // namespace switches

inline constexpr int menuCount = 5;
inline constexpr int entryCount = 6;
inline constexpr int titleLength = 9;
inline constexpr int markIndex = 9;

MenuTable builtInMenuTexts();

// Text 0 of a menu is its title, texts 1 to 6 its entries; menus count from 1.
inline MenuText& menuText(MenuTable& table, int menu, int entry) {
  return table[menu - 1][entry];
}
inline const MenuText& menuText(const MenuTable& table, int menu, int entry) {
  return table[menu - 1][entry];
}
inline MenuText& menuText(MenuTable& table, EntryPlace place) {
  return menuText(table, place.menu, place.entry);
}

// What is written of a text: a title has 9 characters, an entry 10.
std::string_view shownPart(const MenuText& text, int entry);

inline bool isEmptyText(const MenuText& text) {
  return text[0] == ' ';
}
inline bool isDisabled(const MenuText& text) {
  return text[0] == '-';
}
inline bool isMarkedOn(const MenuState& menu, EntryPlace place) {
  return menuText(menu.menuTexts, place.menu, place.entry)[markIndex] == menu.onMark;
}

// Entries shown in a menu's list: those before the first empty one.
int shownEntryCount(const MenuTable& table, int menu);

// The on-mark is code 237, or "x" on workstation types beginning with "s".
char onMarkFor(std::string_view workstationType);

void setMark(MenuState& menu, EntryPlace place, bool on);
// The same, but an entry disabled with "-" keeps its text.
void setMarkUnlessDisabled(MenuState& menu, EntryPlace place, bool on);

// The marks of the built-in switches: Parallel and Kanten on, the others off.
void putDefaultMarks(MenuState& menu);

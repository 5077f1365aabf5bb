/*
 * Builds the table of menu texts and answers what is shown of it. The UTF-8 source texts become
 * fixed-length, blank-padded code page 437 texts, and the state of a switch is kept in the text
 * itself, as the character at markIndex. The first character carries meaning too: a blank ends a
 * list and "-" disables an entry.
 */
#include "dialogs/menu_texts.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/cp437.h"

namespace {

constexpr std::array<std::array<std::string_view, 7>, 5> builtIn = {{
    {"Körper   ", "Laden     ", "Speichern ", "Drucken   ", "Beenden   ", "PDF/SVG   ", ""},
    {"Schnitt  ", "Löschen   ", "Erzeugen  ", "Bewegen   ", "Schar     ", "Form      ",
     "Ausführen "},
    {"Ansicht  ", "Größe     ", "Drehen    ", "Parallel  ", "Zentral   ", "Stereo    ",
     "Körpernetz"},
    {"Extras   ", "Undo      ", "Schraffur ", "Kanten    ", "Senkrecht ", "Massiv    ",
     "Namen     "},
    {"Info     ", "Info      ", "Kopieren  ", "", "", "", ""},
}};

// Converts before padding, since an umlaut takes two bytes in UTF-8 but one in code page 437:
// "Körper   " shrinks from 10 bytes to 9. Longer texts are cut.
MenuText blankPadded(std::string_view utf8) {
  MenuText text;
  text.fill(' ');
  const std::string bytes = cp437(utf8);
  std::copy_n(bytes.begin(), std::min(bytes.size(), text.size()), text.begin());
  return text;
}

}  // namespace

MenuTable builtInMenuTexts() {
  MenuTable table{};
  for (std::size_t menu = 0; menu < table.size(); ++menu) {
    for (std::size_t entry = 0; entry < table[menu].size(); ++entry) {
      table[menu][entry] = blankPadded(builtIn[menu][entry]);
    }
  }
  return table;
}

// The view points into text, which must outlive it.
std::string_view shownPart(const MenuText& text, int entry) {
  return {text.data(), entry == 0 ? static_cast<std::size_t>(titleLength) : text.size()};
}

// Stops at the first gap: with entries 1, 2 and 4 filled, the result is 2.
int shownEntryCount(const MenuTable& table, int menu) {
  int count = 0;
  while (count < entryCount && !isEmptyText(menuText(table, menu, count + 1))) ++count;
  return count;
}

char onMarkFor(std::string_view workstationType) {
  return workstationType.starts_with('s') ? 'x' : static_cast<char>(237);
}

void setMark(MenuState& menu, EntryPlace place, bool on) {
  menuText(menu.menuTexts, place)[markIndex] = on ? menu.onMark : menu.offMark;
}

void setMarkUnlessDisabled(MenuState& menu, EntryPlace place, bool on) {
  if (!isDisabled(menuText(menu.menuTexts, place))) setMark(menu, place, on);
}

// Needs the texts and both mark characters in place already.
void putDefaultMarks(MenuState& menu) {
  setMarkUnlessDisabled(menu, switches::parallel, true);
  setMarkUnlessDisabled(menu, switches::pointsOnEdges, true);
  for (const EntryPlace place : {switches::central, switches::stereo, switches::hatching,
                                 switches::upright, switches::solidMode, switches::names}) {
    setMarkUnlessDisabled(menu, place, false);
  }
}

#include "shell/menu_file.h"

#include <optional>

#include "commands/common/user_files.h"
#include "dialogs/menu_texts.h"

namespace {

// The words of the file, one at a time. A word of any length is taken whole; only its
// first 9 or 10 characters are used.
class WordReader {
 public:
  explicit WordReader(std::string_view text) : text_(text) {}

  std::optional<std::string_view> next() {
    while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    if (at_ == text_.size()) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size() && !isBlank(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

 private:
  static bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

MenuText titleFrom(std::string_view word) {
  MenuText text;
  text.fill(' ');
  for (std::size_t i = 0; i < word.size() && i < titleLength; ++i) text[i] = word[i];
  return text;
}

// "_" stands for a blank; "0" and "1" for a blank that also sets the mark off or on.
MenuText entryFrom(std::string_view word, const MenuState& menu) {
  MenuText text;
  text.fill(' ');
  std::optional<char> mark;
  for (std::size_t i = 0; i < word.size() && i < text.size(); ++i) {
    const char c = word[i];
    if (c == '0' || c == '1') mark = c == '1' ? menu.onMark : menu.offMark;
    if (c != '_' && c != '0' && c != '1') text[i] = c;
  }
  if (mark) text[markIndex] = *mark;
  return text;
}

MenuText blankText() {
  MenuText text;
  text.fill(' ');
  return text;
}

// Entries the built-in menus gained after menu files were first written. A file that ends
// its list just before one keeps the built-in text there, so that its command is reached.
constexpr EntryPlace addedEntries[] = {{1, 5}};

MenuText closingText(int menu, int entry) {
  for (const EntryPlace added : addedEntries) {
    if (added.menu == menu && added.entry == entry) {
      return menuText(builtInMenuTexts(), menu, entry);
    }
  }
  return blankText();
}

// One menu: its title and six entries. False when the file ended first.
bool readMenu(WordReader& words, MenuState& menu, int index) {
  std::optional<std::string_view> word = words.next();
  if (word && word->starts_with('.')) word = words.next();
  if (!word) return false;
  menuText(menu.menuTexts, index, 0) = titleFrom(*word);
  bool closed = false;
  for (int entry = 1; entry <= entryCount; ++entry) {
    MenuText& text = menuText(menu.menuTexts, index, entry);
    if (closed) {
      text = blankText();
      continue;
    }
    word = words.next();
    if (!word) return false;
    closed = word->starts_with('.');
    text = closed ? closingText(index, entry) : entryFrom(*word, menu);
  }
  return true;
}

// The first projection marked on wins and the later ones are marked off; none on gives
// Parallel.
void applyProjectionMarks(MenuState& menu, ViewState& view) {
  using namespace switches;
  if (isMarkedOn(menu, parallel)) {
    setMark(menu, central, false);
    setMark(menu, stereo, false);
  } else if (isMarkedOn(menu, central)) {
    setMark(menu, stereo, false);
    view.centralView = true;
  } else if (isMarkedOn(menu, stereo)) {
    view.centralView = true;
    view.stereoView = true;
  } else {
    setMarkUnlessDisabled(menu, parallel, true);
  }
}

// A switch entry and the value its on-mark gives the option.
struct OptionSwitch {
  EntryPlace place;
  bool* option;
  bool onValue;
};

}  // namespace

bool readMenuWords(std::string_view text, MenuState& menu) {
  WordReader words(text);
  for (int index = 1; index <= menuCount; ++index) {
    if (!readMenu(words, menu, index)) return false;
  }
  return true;
}

void applyMenuMarks(MenuState& menu, ViewState& view, Settings& settings) {
  using namespace switches;
  applyProjectionMarks(menu, view);
  // Kanten starts on: only its off-mark changes the option.
  if (menuText(menu.menuTexts, pointsOnEdges)[markIndex] == menu.offMark) {
    settings.pointsOnEdges = false;
  } else {
    setMark(menu, pointsOnEdges, true);
  }
  const OptionSwitch offByDefault[] = {{hatching, &settings.hatchSection, true},
                                       {upright, &settings.cutUpright, true},
                                       {solidMode, &view.massive, true},
                                       {names, &settings.showNames, true}};
  for (const auto& [place, option, onValue] : offByDefault) {
    if (isMarkedOn(menu, place)) {
      *option = onValue;
    } else {
      setMark(menu, place, false);
    }
  }
  // Hatching needs a transparent solid, as when Massiv is switched on.
  if (view.massive && settings.hatchSection) {
    settings.hatchSection = false;
    setMark(menu, hatching, false);
  }
}

void loadMenuFile(const std::filesystem::path& dir, MenuState& menu, ViewState& view,
                  Settings& settings) {
  const auto file = findFileAnyCase(dir, "menu.txt");
  if (!file) return;
  const auto text = readUserTextStart(*file, menuFileCharacters);
  if (!text) return;
  if (readMenuWords(*text, menu)) applyMenuMarks(menu, view, settings);
}

/*
 * Checks how the words of a menu file become the texts, marks and option flags of five menus. The
 * reader tests start from the built-in menus, pass words through read and compare the padded
 * texts; applyMenuMarks then turns the marks into view and settings flags. The on-disk tests go
 * through loadMenuFile, which does both from a directory. A menu is a title and up to six entries,
 * and what the words never reach keeps its built-in text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bytes_read.h"
#include "dialogs/menu_texts.h"
#include "platform/cp437.h"
#include "run_program.h"
#include "shell/menu_file.h"

namespace {

struct Fixture {
  MenuState menu;
  ViewState view;
  Settings settings;
  Fixture() {
    menu.menuTexts = builtInMenuTexts();
    // The marks sit inside the texts, at markIndex, so the texts must be in place first.
    putDefaultMarks(menu);
  }
  // Menus count from 1 and entry 0 is the title, nine characters wide against ten for the other
  // entries. The result is UTF-8, so a substr on it counts bytes.
  std::string text(int m, int entry) const {
    const MenuText& t = menuText(menu.menuTexts, m, entry);
    return utf8FromCp437(shownPart(t, entry));
  }
  // Returns false when the words end before the fifth menu is complete; what was read by then is
  // still in menu.
  bool read(const std::string& utf8) { return readMenuWords(cp437(utf8), menu); }
};

TEST(MenuFile, WordsBecomeBlankPaddedTextsWithMarks) {
  Fixture f;
  ASSERT_TRUE(
      f.read("Objekt Öffnen Sichern_ .\n Schnitt X_y Feld1 Feld0 "
             "Lang123456789 .\nA B . C D . E F . G H ."));
  const char on = static_cast<char>(237);
  EXPECT_EQ(f.text(1, 0), "Objekt   ");
  EXPECT_EQ(f.text(1, 1), "Öffnen    ");
  EXPECT_EQ(f.text(1, 2), "Sichern   ");
  EXPECT_EQ(f.text(1, 3), "          ");  // "." empties this and the rest of the menu
  EXPECT_EQ(f.text(1, 6), "          ");
  EXPECT_EQ(f.text(2, 0), "Schnitt  ");
  EXPECT_EQ(f.text(2, 1), "X y       ");
  EXPECT_EQ(menuText(f.menu.menuTexts, 2, 2)[markIndex], on);
  // Byte 237 takes more than one byte in UTF-8, so only the nine ASCII bytes before the mark are
  // compared.
  EXPECT_EQ(f.text(2, 2).substr(0, 9), "Feld     ");
  EXPECT_EQ(menuText(f.menu.menuTexts, 2, 3)[markIndex], 'o');
  // Only ten characters count; the "1" among them sets the mark over the tenth.
  EXPECT_EQ(menuText(f.menu.menuTexts, 2, 4)[markIndex], on);
  EXPECT_EQ(f.text(2, 4).substr(0, 9), "Lang 2345");
  EXPECT_EQ(f.text(5, 0), "E        ");
  EXPECT_EQ(f.text(5, 1), "F         ");  // words after the fifth menu are ignored
}

// A menu.txt written before Körper had its fifth entry ends that list after Beenden: the
// new entry keeps its built-in text there, and only there.
TEST(MenuFile, TheNewKoerperEntryStaysWhenTheListEndsBeforeIt) {
  struct Row {
    const char* name;
    const char* koerper;
    const char* fourth;
    const char* fifth;
  };
  // The place of the dot decides. After Beenden it stands where the fifth entry would and leaves
  // PDF/SVG alone; after Drucken it stands at the fourth and blanks both the fourth and the fifth.
  const Row rows[] = {
      {"ended after four entries", "Körper Laden Speichern Drucken Beenden .", "Beenden   ",
       "PDF/SVG   "},
      {"a fifth entry of its own", "Körper Laden Speichern Drucken Beenden Seite .", "Beenden   ",
       "Seite     "},
      {"ended after three entries", "Körper Laden Speichern Drucken .", "          ", "          "},
  };
  // No dots separate these menus: a title and six entries fill one, so the next word is the
  // following title. A miscounted first menu would shift Form away from entry 5 of the second.
  const std::string others =
      " Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen"
      " Ansicht Größe Drehen Parallel1 Zentral0 Stereo0 Körpernetz"
      " Extras Undo Schraffur0 Kanten1 Senkrecht0 Massiv0 Namen0 Info Info Kopieren .";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fixture f;
    ASSERT_TRUE(f.read(std::string(row.koerper) + others));
    EXPECT_EQ(f.text(1, 4), row.fourth);
    EXPECT_EQ(f.text(1, 5), row.fifth);
    EXPECT_EQ(f.text(1, 6), "          ");
    EXPECT_EQ(f.text(2, 5), "Form      ");
  }
}

TEST(MenuFile, LongWordsAreCutNotOverrun) {
  Fixture f;
  const std::string longWord(5000, 'w');
  ASSERT_TRUE(f.read("Titelwortlang" + longWord + " " + longWord + " . " + "B . C . D . E ."));
  EXPECT_EQ(f.text(1, 0), "Titelwort");
  EXPECT_EQ(f.text(1, 1), "wwwwwwwwww");
  // B lands here only if the surplus letters are dropped. Taken as further words, they would fill
  // the first menu and spill into this title.
  EXPECT_EQ(f.text(2, 0), "B        ");
}

TEST(MenuFile, ShortFileKeepsTheRestAndDerivesNoOptions) {
  // Three menus: the Ansicht menu comes from the file, Extras and Info stay built in.
  Fixture f;
  ASSERT_FALSE(f.read("K Laden . S Form . A Parallel0 Zentral1 Stereo0 ."));
  EXPECT_EQ(f.text(1, 0), "K        ");
  EXPECT_EQ(f.text(3, 1), "Parallel o");
  EXPECT_EQ(f.text(4, 0), "Extras   ");
  EXPECT_EQ(f.text(5, 2), "Kopieren  ");
  EXPECT_FALSE(f.view.centralView);
  EXPECT_TRUE(f.settings.pointsOnEdges);

  Fixture midMenu;  // the file ends inside a menu: what was read stays
  ASSERT_FALSE(midMenu.read("Erster Eins Zwei"));
  EXPECT_EQ(midMenu.text(1, 0), "Erster   ");
  EXPECT_EQ(midMenu.text(1, 2), "Zwei      ");
  // Running out of words differs from a dot: a dot would have blanked this entry, the end of the
  // text leaves it as built in.
  EXPECT_EQ(midMenu.text(1, 3), "Drucken   ");
  EXPECT_EQ(midMenu.text(2, 0), "Schnitt  ");
}

TEST(MenuFile, OptionStatesFromTheMarks) {
  struct Row {
    const char* name;
    const char* ansicht;
    const char* extras;
    bool central, stereo, hatch, onEdges, upright, massive, names;
    const char* marks;  // Parallel Zentral Stereo Schraffur Kanten Senkrecht Massiv Namen
  };
  // Of the three projections, parallel beats the others and switches their marks off. Stereo
  // implies the central view, so Stereo1 alone sets both flags. With no digit on any of them,
  // parallel gets the mark and the other two stay blank; a leading "-" keeps even that mark away,
  // though the view is still parallel. The five options without a digit take their defaults,
  // oxooo, and Massiv1 turns Schraffur1 back to o.
  const Row rows[] = {
      {"defaults as built in", "Parallel1 Zentral0 Stereo0",
       "Schraffur0 Kanten1 Senkrecht0 "
       "Massiv0 Namen0",
       false, false, false, true, false, false, false, "xoooxooo"},
      {"central", "Parallel0 Zentral1 Stereo0", "Schraffur Kanten Senkrecht Massiv Namen", true,
       false, false, true, false, false, false, "oxooxooo"},
      {"stereo", "Parallel0 Zentral0 Stereo1", "Schraffur1 Kanten0 Senkrecht1 Massiv0 Namen1", true,
       true, true, false, true, false, true, "ooxxoxox"},
      {"massiv clears hatching", "Parallel0 Zentral0 Stereo1",
       "Schraffur1 Kanten0 Senkrecht1 Massiv1 Namen1", true, true, false, false, true, true, true,
       "ooxooxxx"},
      {"parallel wins", "Parallel1 Zentral1 Stereo1", "Schraffur Kanten Senkrecht Massiv Namen",
       false, false, false, true, false, false, false, "xoooxooo"},
      {"none on: parallel", "Parallel Zentral Stereo", "Schraffur Kanten Senkrecht Massiv Namen",
       false, false, false, true, false, false, false, "x  oxooo"},
      {"disabled parallel stays", "-Parallel Zentral Stereo",
       "Schraffur Kanten Senkrecht Massiv Namen", false, false, false, true, false, false, false,
       "   oxooo"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fixture f;
    // A full menu may end with or without a dot: N is the sixth entry and its dot is skipped,
    // while the sixth entry of the E menu runs straight into the title I.
    const std::string file =
        std::string("K L . S L . A G D ") + row.ansicht + " N . E U " + row.extras + " I I K .";
    ASSERT_TRUE(f.read(file));
    // Must follow read, whose marks are its input; it also rewrites them, which is why they are
    // compared afterwards.
    applyMenuMarks(f.menu, f.view, f.settings);
    EXPECT_EQ(f.view.centralView, row.central);
    EXPECT_EQ(f.view.stereoView, row.stereo);
    EXPECT_EQ(f.settings.hatchSection, row.hatch);
    EXPECT_EQ(f.settings.pointsOnEdges, row.onEdges);
    EXPECT_EQ(f.settings.cutUpright, row.upright);
    EXPECT_EQ(f.view.massive, row.massive);
    EXPECT_EQ(f.settings.showNames, row.names);
    const EntryPlace places[] = {switches::parallel,  switches::central,       switches::stereo,
                                 switches::hatching,  switches::pointsOnEdges, switches::upright,
                                 switches::solidMode, switches::names};
    std::string marks;
    for (const EntryPlace place : places) {
      const char mark = menuText(f.menu.menuTexts, place)[markIndex];
      // The on mark becomes x to match the table; o and blank pass through as they are.
      marks += mark == static_cast<char>(237) ? 'x' : mark;
    }
    EXPECT_EQ(marks, row.marks);
  }
}

class MenuFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { dir = freshDirectory("menu"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::filesystem::path dir;
  Fixture f;
};

TEST_F(MenuFileOnDisk, CentralProjectionFromAnyCaseOfTheName) {
  write("MENU.TXT", "K L . S L . A G D Parallel0 Zentral1 Stereo0 N . E U . I I .");
  loadMenuFile(dir, f.menu, f.view, f.settings);
  EXPECT_TRUE(f.view.centralView);
  EXPECT_FALSE(f.view.stereoView);
  EXPECT_EQ(menuText(f.menu.menuTexts, switches::central)[markIndex], static_cast<char>(237));
}

TEST_F(MenuFileOnDisk, ExactNameWinsOverOtherSpellings) {
  write("Menu.txt", "Falsch . S . A . E . I .");
  // Where the file system ignores case, this overwrites the first file, and the expected title is
  // the same.
  write("menu.txt", "Richtig . S . A . E . I .");
  loadMenuFile(dir, f.menu, f.view, f.settings);
  EXPECT_EQ(f.text(1, 0), "Richtig  ");
}

TEST_F(MenuFileOnDisk, Utf8AndCodePage437ReadAlike) {
  // The letter ö is C3 B6 in UTF-8 and the single byte 94 in code page 437.
  for (const std::string& bytes : {std::string("K\xC3\xB6rper ."), std::string("K\x94rper .")}) {
    SCOPED_TRACE(bytes);
    write("menu.txt", bytes);
    loadMenuFile(dir, f.menu, f.view, f.settings);
    EXPECT_EQ(f.text(1, 0), "Körper   ");
  }
}

// A menu.txt with 256 MiB after its words (a sparse file): what the menus can use is
// read, not the rest.
TEST_F(MenuFileOnDisk, ALongFileIsReadOnlyAsFarAsItCanBeUsed) {
  write("menu.txt", "Lang . S . A G D Parallel0 Zentral1 Stereo0 . E . I .\n");
  // Growing the file pads it with zero bytes, which must not disturb the five menus already
  // complete.
  std::filesystem::resize_file(dir / "menu.txt", std::uintmax_t{1} << 28);
  // The counter is cumulative, so only the difference belongs to this load; the limit is 1 MiB.
  const std::uintmax_t before = bytesReadSoFar();
  loadMenuFile(dir, f.menu, f.view, f.settings);
  EXPECT_LT(bytesReadSoFar() - before, std::uintmax_t{1} << 20);
  EXPECT_EQ(f.text(1, 0), "Lang     ");
  EXPECT_TRUE(f.view.centralView);
}

TEST_F(MenuFileOnDisk, MissingFileChangesNothing) {
  const MenuTable before = f.menu.menuTexts;
  // Holds five complete menus, so accepting this name would change every title.
  write("menu.txt.bak", "X . X . X . X . X .");
  loadMenuFile(dir, f.menu, f.view, f.settings);
  EXPECT_EQ(f.menu.menuTexts, before);
}

}  // namespace

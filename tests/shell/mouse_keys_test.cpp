// Every menu entry and its dialogs driven by keys while a mouse is present: the real
// program run headless twice on the same keys, with and without a mouse. The work saved
// at the end and the picture are the same in both runs, byte for byte and pixel for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_session.h"

namespace {

namespace fs = std::filesystem;

// The lesson sechseck (the cube with its hexagonal cut), loaded with its cut.
const std::string laden = "key l\nkey Return\nkey j\n";
const std::string toSchnitt = "key Right\n", fromSchnitt = "key Left\n";
const std::string toAnsicht = "key Right\nkey Right\n", fromAnsicht = "key Left\nkey Left\n";
const std::string toExtras = "key Left\nkey Left\n", fromExtras = "key Right\nkey Right\n";

struct Result {
  std::string saved;  // k.p as Speichern wrote it at the end
  std::vector<Rgb> picture;
  ProgramRun run;
};

// The keys from the Körper menu, then the picture taken in Speichern's name dialog (where
// neither form shows a cursor in the picture) and the work saved as k.p with its cut.
Result runKeys(bool mouse, const std::string& keys) {
  ProgramSession session;
  fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "sechseck.p", session.dir / "sechseck.p");
  fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "cube.fig", session.dir / "cube.fig");
  const std::string save = "key s\nkey n\n" + session.snapshot(0) + "type k\nkey Return\nkey j\n";
  session.start(std::string(mouse ? "mouse on\n" : "mouse off\n") + "key Space\n" + keys + save);
  return {session.textOf("k.p"), session.picture(0), session.run};
}

std::string times(int n, const std::string& line) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += line;
  return lines;
}

}  // namespace

TEST(KeysWithAMouse, EveryEntryAndDialogDoesWhatItsKeysDoWithoutAMouse) {
  struct Row {
    const char* name;
    std::string keys;
  };
  const Row rows[] = {
      {"Laden, the cut kept", laden},
      {"Laden, the cut left out", "key l\nkey Return\nkey n\n"},
      {"Laden by the cursor keys", "key l\nkey Down\nkey Return\n"},
      {"Laden by Page down and End", "key l\nkey PgDn\nkey End\nkey Return\n"},
      {"Laden left by Esc", laden + "key l\nkey Esc\n"},
      {"menus by the cursor keys", laden + "key Right\nkey Right\nkey Down\nkey Return\nkey Up\n" +
                                       "key Return\n" + fromAnsicht},
      {"Größe", laden + toAnsicht + "key g\nkey Up\nkey Up\nkey Down\nkey Return\n" + fromAnsicht},
      {"Größe undone", laden + toAnsicht + "key g\nkey Up\nkey Esc\n" + fromAnsicht},
      {"Drehen", laden + toAnsicht + "key d\nkey Up\nkey Left\nkey End\nkey S\nwait 200\n" +
                     "key PgDn\nkey x\nkey Return\n" + fromAnsicht},
      {"Drehen face-on",
       laden + toAnsicht + "key d\nkey Up\nkey R\nwait 5000\nkey Return\n" + fromAnsicht},
      {"Drehen undone", laden + toAnsicht + "key d\nkey Up\nkey Up\nkey Esc\n" + fromAnsicht},
      {"Zentral and the eye",
       laden + toAnsicht + "key z\nkey Up\nkey Up\nkey Return\n" + fromAnsicht},
      {"Stereo, the eye undone",
       laden + toAnsicht + "key s\nkey Down\nkey Esc\nkey p\n" + fromAnsicht},
      {"Körpernetz", laden + toAnsicht +
                         "key k\nkey Return\nkey j\nwait 10000\nkey x\nkey Up\nkey End\n" +
                         "key Return\n" + fromAnsicht},
      {"Löschen", laden + toSchnitt + "key l\nkey n\nkey l\nkey j\n" + fromSchnitt},
      {"Bewegen", laden + toSchnitt + "key b\nkey V\nkey Up\nkey F\nwait 200\nkey R\nkey Left\n" +
                      "key Return\n" + fromSchnitt},
      {"Bewegen undone", laden + toSchnitt + "key b\nkey V\nkey V\nkey Esc\n" + fromSchnitt},
      {"Schar broken off", laden + toSchnitt + "key s\nkey v\nwait 3000\nkey Esc\n" + fromSchnitt},
      {"Form", laden + toSchnitt + "key f\nwait 3000\nkey End\nkey PgDn\nkey PgDn\nkey Return\n" +
                   fromSchnitt},
      {"Ausführen, the right part kept",
       laden + toSchnitt + "key a\nkey Right\nkey Return\nkey n\n" + fromSchnitt},
      {"Ausführen left by Esc", laden + toSchnitt + "key a\nkey Esc\n" + fromSchnitt},
      {"Extras switches and Undo", laden + toSchnitt + "key a\nkey Return\nkey n\n" + fromSchnitt +
                                       toExtras + "key s\nkey n\nkey u\nkey j\n" + fromExtras},
      {"PDF/SVG", laden + "key p\nkey Up\nkey Esc\nkey p\nkey 9\nkey Return\nkey x\n"},
      {"Info", laden + "key Left\nkey i\nkey x\nkey k\nkey x\nkey Right\n"},
      {"Beenden answered Nein", laden + "key b\nkey n\n"},
      {"Erzeugen by the cursor keys",
       laden + toSchnitt + "key e\n" + times(3, "key 6\n") + "key Return\n" + times(13, "key 4\n") +
           "key Return\n" + times(6, "key 8\n") + "key Return\nkey j\n" + fromSchnitt},
      {"Speichern on another drive",
       laden + "key s\nkey j\nkey c\nkey Return\ntype m\nkey Return\nkey j\n"},
      {"Parallel", laden + toAnsicht + "key z\nkey Return\nkey p\n" + fromAnsicht},
      {"Schar, a member chosen",
       laden + toSchnitt + "key s\nkey v\nwait 3000\nkey x\nkey 8\nkey Return\n" + fromSchnitt},
      {"Schar's graph", laden + toSchnitt +
                            "key s\nkey v\nwait 3000\nkey f\nwait 3000\nkey Right\nkey Return\n" +
                            fromSchnitt},
      {"Körpernetz printed", laden + toAnsicht + "key k\nkey Return\nkey j\nwait 10000\nkey x\n" +
                                 "key d\nkey Esc\nkey d\nkey b\nkey Esc\nkey Return\n" +
                                 fromAnsicht},
      {"Ausführen, the rest saved",
       laden + toSchnitt + "key a\nkey Return\nkey j\ntype rest\nkey Return\n" + fromSchnitt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Result keyboard = runKeys(false, row.keys);
    const Result mouse = runKeys(true, row.keys);
    EXPECT_FALSE(keyboard.saved.empty());
    EXPECT_EQ(mouse.saved, keyboard.saved);
    EXPECT_TRUE(mouse.picture == keyboard.picture);
  }
}

// The right button is Esc in every dialog that shows Esc, Undo or Zurück: the dialog
// ends and the work is as it was before it, byte for byte, the name dialog of saving
// among them.
TEST(KeysWithAMouse, TheRightButtonIsEscInEveryDialogThatShowsIt) {
  struct Row {
    const char* name;
    std::string open;         // from the Körper menu, the dialog opened and used a little
    std::string before = "";  // from the Körper menu, before the work is saved the first time
  };
  // Körpernetz around the front face, up to its net view.
  const std::string net =
      "click 4 0 0\nclick 12 0 0\nclick 1 0 0\nclick 20 -1 2.2\nwait 10000\n"
      "click 20 -1.3 1.2\n";
  const std::string netShown = net + "click 20 0 4 right\n";
  const Row rows[] = {
      {"Laden's list", "click 7 0 0\n"},
      {"Laufw.wechsel?", "click 8 0 0\n"},
      {"the name of Speichern", "click 8 0 0\nclick 20 -0.5 3.2\ntype abc\n"},
      {"Größe", "click 4 0 0\nclick 7 0 0\nclick 20 -1 4.25\n"},
      {"Drehen", "click 4 0 0\nclick 8 0 0\nclick 20 0 7.2\n"},
      {"the eye of Zentral", "click 4 0 0\nclick 10 0 0\nclick 20 -1.5 4.3\n"},
      {"Erzeugen", "click 3 0 0\nclick 8 0 0\n"},
      {"Bewegen", "click 3 0 0\nclick 9 0 0\nclick 20 -1.7 4.2\n"},
      {"the members of Schar", "click 3 0 0\nclick 10 0 0\nclick 20 -1 3.2\n"},
      {"the parts of Ausführen", "click 3 0 0\nclick 12 0 0\n"},
      {"the width of PDF/SVG", "click 11 0 0\nclick 20 0 3.2\n"},
      {"Rest speichern?", "click 3 0 0\nclick 12 0 0\nclick 18 0 0\n"},
      // The inner dialog undone by the first press, the outer one by the second.
      {"Schar's graph",
       "click 3 0 0\nclick 10 0 0\nclick 20 -1 3.2\nclick 20 -1 3.2\nclick 20 0 4 right\n"},
      // The net around the front face, which a net shown before has put first among the faces.
      {"the print question of the net", net + "click 20 -1.5 1.2\nclick 20 0 4 right\n", netShown},
      {"the edge of the Bastelbogen",
       net + "click 20 -1.5 1.2\nclick 20 -1 4.2\nclick 20 0 4 right\n", netShown},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSession session;
    fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "sechseck.p", session.dir / "sechseck.p");
    session.start(loadFirstFile(true, true) + row.before + speichern(true, "vorher", true) +
                  row.open + "click 20 0 4 right\n" + speichern(true, "nachher", true));
    EXPECT_EQ(session.fileCount(), 3);
    EXPECT_EQ(session.textOf("nachher.p"), session.textOf("vorher.p"));
  }
}

// The Ansicht commands as the user meets them: the real program run headless on the
// cube, checked through the prompt texts, the entry marks and the pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace {

using Texts = std::vector<std::string>;

// The prompt texts from the opening of the Ansicht menu on.
Texts messagesOf(const Session& session) {
  return session.promptTextsFrom("text 4 -0.7 0 0 \"Ansicht  \"");
}

}  // namespace

// Zentral from Parallel moves the mark; each "Näher ran" changes the picture, Undo brings
// back the picture at the start distance.
TEST(ViewScript, ZentralAndTheEyeDialog) {
  struct Row {
    const char* name;
    bool mouse;
    std::string ansicht, zentral, closer, undo;
    Texts texts;
  };
  const Row rows[] = {
      {"keyboard",
       false,
       "key a\n",
       "key z\n",
       "key Up\n",
       "key Esc\n",
       {"    Näher ran", "    Weiter weg", "Return: Ok", "Esc: Undo"}},
      {"mouse",
       true,
       "click 4 0 0\n",
       "click 10 0 0\n",
       "click 20 -1.5 4.3\n",
       "click 20 1 0.3\n",
       {"    Näher ran", "    Weiter weg", "Ok      Undo"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Session session =
        runSession(loadFirstFile(row.mouse, false) + snapshot("parallel") + row.ansicht +
                       row.zentral + snapshot("at16") + row.closer + snapshot("at15_5") +
                       row.closer + snapshot("at15") + row.undo + snapshot("undone"),
                   false);
    EXPECT_EQ(messagesOf(session), row.texts);
    const auto& shots = session.shots;
    EXPECT_NE(shots.at("at16"), shots.at("parallel"));
    EXPECT_NE(shots.at("at15_5"), shots.at("at16"));
    EXPECT_NE(shots.at("at15"), shots.at("at15_5"));
    EXPECT_EQ(shots.at("undone"), shots.at("at16"));
    EXPECT_EQ(session.entryTexts(3).back(), "Parallel o");
    EXPECT_EQ(session.entryTexts(4).back(), "Zentral  φ");
  }
}

// Stereo draws the two coloured images; Parallel afterwards gives the first picture back.
TEST(ViewScript, StereoThenParallel) {
  const Session session =
      runSession(loadFirstFile(false, false) + snapshot("parallel") + "key a\nkey s\nkey Return\n" +
                     snapshot("stereo") + "key p\n" + snapshot("back"),
                 false);
  const auto& shots = session.shots;
  EXPECT_GT(shots.at("stereo").count(green), 1000);
  EXPECT_EQ(shots.at("stereo").count(blue), 0);
  EXPECT_EQ(shots.at("back"), shots.at("parallel"));
  EXPECT_EQ(session.entryTexts(5).back(), "Stereo   o");
  EXPECT_EQ(session.entryTexts(3).back(), "Parallel φ");
}

// Größer twice and Undo gives the loaded picture back; Kleiner with Ok keeps a smaller one.
TEST(ViewScript, SizeDialog) {
  const Session session =
      runSession(loadFirstFile(false, true) + snapshot("loaded") +
                     "key a\nkey g\nkey Up\nkey Up\n" + snapshot("bigger") + "key Esc\n" +
                     snapshot("undone") + "key g\nkey Down\nkey Return\n" + snapshot("smaller"),
                 true);
  const Texts texts = {"    Größer", "    Kleiner", "Return: Ok", "Esc: Undo"};
  EXPECT_EQ(messagesOf(session), (Texts{texts[0], texts[1], texts[2], texts[3], texts[0], texts[1],
                                        texts[2], texts[3]}));
  const auto& shots = session.shots;
  const int loaded = shots.at("loaded").count(blue);
  EXPECT_GT(shots.at("bigger").count(blue), loaded);
  EXPECT_EQ(shots.at("undone"), shots.at("loaded"));
  EXPECT_LT(shots.at("smaller").count(blue), loaded);
}

// In Größe a notch of the wheel away from the user enlarges by one step, towards the user
// it shrinks by one: the pictures of Up and Down.
TEST(ViewScript, TheWheelInGroesse) {
  const Session keyed = runSession(loadFirstFile(false, true) + "key a\nkey g\nkey Up\nkey Up\n" +
                                       snapshot("bigger") + "key Down\n" + snapshot("smaller"),
                                   true);
  const Session wheeled =
      runSession(loadFirstFile(true, true) + "click 4 0 0\nclick 7 0 0\nwheel 20 0 4 2\n" +
                     "move 20 -1.9 7.9\n" + snapshot("bigger") + "wheel 1 0 0 -1\n" +
                     "move 20 -1.9 7.9\n" + snapshot("smaller"),
                 true);
  EXPECT_EQ(wheeled.shots.at("bigger"), keyed.shots.at("bigger"));
  EXPECT_EQ(wheeled.shots.at("smaller"), keyed.shots.at("smaller"));
}

// The Extras switches as the user meets them: the real program run headless on the cube
// with its cut, checked through the prompt texts, the entry marks and the pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session.h"

namespace {

using Texts = std::vector<std::string>;

const std::string extras = "key e\n";
const std::string ok = "key Return\n";  // leaves the notice

const Texts hatchedOn = {"Der Schnitt", "wird", "schraffiert.", "Verlassen:   "};
const Texts hatchedOff = {"Der Schnitt", "wird", "nicht mehr", "schraffiert.", "Verlassen:   "};
const Texts refused = {"nur bei", "transparentem", "Körper!", "Verlassen:   "};

Texts joined(std::initializer_list<Texts> parts) {
  Texts all;
  for (const Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The prompt texts from the opening of the Extras menu on.
Texts messagesOf(const Session& session) {
  return session.promptTextsFrom("text 5 -0.7 0 0 \"Extras   \"");
}

}  // namespace

TEST(ExtrasScript, HatchingTwice) {
  const Session session = runSession(loadFirstFile(false, true) + snapshot("loaded") + extras +
                                         "key s\n" + snapshot("hatched") + ok + "key s\n" +
                                         snapshot("outline") + ok + snapshot("after"),
                                     true);
  EXPECT_EQ(messagesOf(session), joined({hatchedOn, hatchedOff}));
  const int loaded = session.shots.at("loaded").count(orange);
  EXPECT_GT(loaded, 300);
  EXPECT_GT(session.shots.at("hatched").count(orange), 4 * loaded);
  // Erasing the hatching leaves no gaps in the solid's edges.
  EXPECT_EQ(session.shots.at("outline"), session.shots.at("loaded"));
  EXPECT_EQ(session.entryTexts(2).back(), "Schraffuro");
}

// Massiv on clears hatching without a word; Schraffur then refuses and changes nothing;
// after Massiv off it hatches again.
TEST(ExtrasScript, MassivAndHatching) {
  const Session session =
      runSession(loadFirstFile(false, true) + snapshot("loaded") + extras + "key s\n" + ok +
                     "key m\n" + snapshot("massiv") + "key s\n" + snapshot("refused") + ok +
                     "key m\n" + snapshot("transparent") + "key s\n" + snapshot("hatched") + ok,
                 true);
  EXPECT_EQ(messagesOf(session), joined({hatchedOn, refused, hatchedOn}));
  const int loaded = session.shots.at("loaded").count(orange);
  const Picture& massiv = session.shots.at("massiv");
  EXPECT_LT(massiv.count(orange), loaded);
  EXPECT_LT(massiv.count(blue), session.shots.at("loaded").count(blue));
  EXPECT_EQ(session.shots.at("refused"), massiv);
  EXPECT_EQ(session.shots.at("transparent"), session.shots.at("loaded"));
  EXPECT_GT(session.shots.at("hatched").count(orange), 4 * loaded);
  // The Schraffur mark went off with the hatching, and came back with it.
  const Texts hatchMarks = session.entryTexts(2);
  EXPECT_NE(std::find(hatchMarks.begin(), hatchMarks.end(), "Schraffuro"), hatchMarks.end());
  EXPECT_EQ(hatchMarks.back(), "Schraffurφ");
}

// Kanten twice, then Senkrecht twice (reached with the cursor: "S" is Schraffur).
TEST(ExtrasScript, KantenAndSenkrechtTexts) {
  const Session session =
      runSession(loadFirstFile(false, false) + extras + "key k\n" + ok + "key k\n" + ok +
                     "key Down\nkey Return\n" + ok + "key Return\n" + ok,
                 false);
  EXPECT_EQ(
      messagesOf(session),
      (Texts{"Die Punkte",     "können auf den", "Seitenflächen", "gewählt",    "werden.",
             "Verlassen:   ",  "Die Punkte",     "können nur",    "auf Kanten", "gewählt",
             "werden.",        "Verlassen:   ",  "In Option",     "'Bewegen'",  "liegt Schnitt",
             "nun senkrecht.", "Verlassen:   ",  "In Option",     "'Bewegen'",  "liegt Schnitt",
             "nun waagrecht.", "Verlassen:   "}));
  EXPECT_EQ(session.entryTexts(3).back(), "Kanten   φ");
  const Texts orientation = session.entryTexts(4);
  EXPECT_NE(std::find(orientation.begin(), orientation.end(), "Senkrechtφ"), orientation.end());
  EXPECT_EQ(orientation.back(), "Senkrechto");
}

// Namen: letters for the cube's corners and the section's, and gone again.
TEST(ExtrasScript, NamesAppearAndGo) {
  const Session session =
      runSession(loadFirstFile(false, true) + snapshot("loaded") + extras + "key n\n" +
                     snapshot("names") + "key n\n" + snapshot("plain"),
                 true);
  // The letters written, without the blank that wipes the cube's H: the section's L,
  // close by, goes first.
  Texts letters;
  for (const std::string& line : session.run.trace) {
    if (line.starts_with("text 1 ") && !line.ends_with("\" \"")) {
      letters.push_back(line.substr(line.size() - 2, 1));
    }
  }
  ASSERT_GE(letters.size(), 11u);
  EXPECT_EQ(letters.front(), "A");
  EXPECT_EQ(letters[7], "H");
  EXPECT_EQ(letters[8], "I");
  EXPECT_NE(session.shots.at("names"), session.shots.at("loaded"));
  EXPECT_EQ(session.shots.at("plain"), session.shots.at("loaded"));
  EXPECT_EQ(session.entryTexts(6).back(), "Namen    o");
}

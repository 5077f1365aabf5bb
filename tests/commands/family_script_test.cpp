// Schnitt > Schar as the user meets it: the real program run headless on the turned cube,
// members drawn from a face or about two points of the cut, one chosen by a click on its
// outline, checked through the .p files it saves, the prompt texts and snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "geometry/plane.h"
#include "geometry/rotation.h"
#include "model/work_file.h"
#include "section_views.h"
#include "session.h"
#include "test_solids.h"

namespace {

using Texts = std::vector<std::string>;

const std::string schar = "click 3 0 0\nclick 10 0 0\n";
const std::string drehen = "click 20 -1.5 4.2\n", verschieben = "click 20 -1.5 3.2\n";
const std::string cancel = "click 1 0 0 right\n";
// Extras > Massiv: only faces seen from the front are picked, without questions.
const std::string massiv = "click 5 0 0\nclick 11 0 0\n";

// Körper > Speichern with the mouse, on the current drive, with the cut when asked.
std::string save(const std::string& name, bool plane) {
  return speichern(true, name, plane);
}

Face savedPlane(const Session& session, const std::string& name) {
  Solid solid, section;
  const auto file = session.files.find(name + ".p");
  if (file == session.files.end() || !readWorkText(file->second, solid, section) ||
      section.faces.empty()) {
    ADD_FAILURE() << name << ".p holds no cut";
    return {};
  }
  return section.faces.front();
}

void expectPlane(const Face& saved, const Face& plane) {
  EXPECT_NEAR(saved.a, plane.a, 2e-5);
  EXPECT_NEAR(saved.b, plane.b, 2e-5);
  EXPECT_NEAR(saved.c, plane.c, 2e-5);
  EXPECT_NEAR(saved.d, plane.d, 2e-5);
}

// The prompt texts of the command: from its first question, as many as expected.
Texts scharTexts(const Session& session, std::size_t count) {
  Texts texts = session.promptTextsFrom("\"Schar mittels:\"");
  texts.resize(std::min(texts.size(), count));
  return texts;
}

}  // namespace

// Verschieben from the front face of the cube without a cut (Massiv on, so that the face is
// taken without a question): the members are drawn, a click on one's outline makes it the
// cut; the right button leaves no cut.
TEST(FamilyScript, ShiftedFromAFaceOfTheCube) {
  const Solid cube = sessionCube();
  const Face& front = frontFace(cube);
  const std::vector<Vertex> corners = faceCorners(cube, front);
  const Face member{front.a, front.b, front.c, front.d - 0.6, {}};
  const auto [p, q] = visibleSide(sectionOf(cube, member), cube);
  struct Row {
    const char* name;
    std::string choice;
    bool chosen;
  };
  const Row rows[] = {{"a member clicked", clickOnModel(mix(p, q, 0.5)), true},
                      {"the right button", cancel, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Session session =
        runSession(loadFirstFile(true, false) + massiv + snapshot("loaded") + schar + verschieben +
                       clickOnModel(mix(corners[0], corners[2], 0.5)) + snapshot("members") +
                       row.choice + snapshot("after") + save("glied", row.chosen),
                   false);
    const auto& shots = session.shots;
    EXPECT_GT(differingPixels(shots.at("members"), shots.at("loaded")), 1000);
    const Texts texts{"Schar mittels:", "Drehen",       "Verschieben",
                      "Welche Fläche",  "des Körpers?", "Wähle einen",
                      "der Schnitte.",  "Zurück:",      "RechteMaustaste"};
    EXPECT_EQ(scharTexts(session, texts.size()), texts);
    if (row.chosen) {
      expectPlane(savedPlane(session, "glied"), member);
    } else {
      EXPECT_EQ(shots.at("after"), shots.at("loaded"));
      Solid solid, section;
      EXPECT_TRUE(readWorkText(session.files.at("glied.p"), solid, section));
      EXPECT_TRUE(section.faces.empty());
    }
  }
}

// Drehen about two points of a side of the cut: the members turned about that side are
// drawn; a click on a member's outline makes it the cut, and the right button brings back
// the cut exactly as it was. Keys that mean nothing at the kind question are ignored.
TEST(FamilyScript, TurnedAboutTwoPointsOfTheCut) {
  const Solid cube = sessionCube();
  const Face cut = sessionCut();
  const auto axis = visibleSide(sectionOf(cube, cut), cube);
  const auto [p, q] = axis;
  // The third member: the cut turned by 0.6 about the side, through it.
  const Rotation turn = *rotationAboutAxis(p, q, std::sin(0.6), std::cos(0.6));
  Face member{turn[0] * cut.a + turn[1] * cut.b + turn[2] * cut.c,
              turn[3] * cut.a + turn[4] * cut.b + turn[5] * cut.c,
              turn[6] * cut.a + turn[7] * cut.b + turn[8] * cut.c,
              0,
              {}};
  member.d = member.a * p.x + member.b * p.y + member.c * p.z;
  orientPlane(member);
  const auto [r, s] = visibleSide(sectionOf(cube, member), cube, axis);
  struct Row {
    const char* name;
    std::string choice;
    bool chosen;
  };
  const Row rows[] = {{"a member clicked", clickOnModel(mix(r, s, 0.5)), true},
                      {"the right button", cancel, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Session session =
        runSession(loadFirstFile(true, true) + save("vorher", true) + snapshot("loaded") + schar +
                       "click 20 1.8 7.8\n" + drehen + clickOnModel(mix(p, q, 0.3)) +
                       clickOnModel(mix(p, q, 0.7)) + snapshot("members") + row.choice +
                       snapshot("after") + save("nachher", true),
                   true);
    const auto& shots = session.shots;
    EXPECT_GT(differingPixels(shots.at("members"), shots.at("loaded")), 1000);
    const Texts texts{"Schar mittels:", "Drehen",   "Verschieben",    "Wähle für eine",
                      "Achse",          "2 Punkte", "des Schnitts.",  "Wähle einen",
                      "der Schnitte.",  "Zurück:",  "RechteMaustaste"};
    EXPECT_EQ(scharTexts(session, texts.size()), texts);
    if (row.chosen) {
      expectPlane(savedPlane(session, "nachher"), member);
    } else {
      EXPECT_EQ(session.files.at("nachher.p"), session.files.at("vorher.p"));
    }
  }
}

// By keyboard: a key without meaning at the kind question is ignored; Esc there, or at the
// choice of a member of the shifted family of the cut, leaves the work as it was.
TEST(FamilyScript, EscByKeyboardLeavesTheWorkAsItWas) {
  const std::string saveByKeys = "key s\nkey n\ntype nachher\nkey Return\nkey j\n";
  const Session session =
      runSession(loadFirstFile(false, true) + "key s\nkey n\ntype vorher\nkey Return\nkey j\n" +
                     snapshot("loaded") + "key Right\nkey s\nkey x\nkey Esc\n" + snapshot("asked") +
                     "key s\nkey v\nwait 200\n" + snapshot("members") + "key Esc\n" +
                     snapshot("after") + "key Left\n" + saveByKeys,
                 true);
  const auto& shots = session.shots;
  EXPECT_EQ(shots.at("asked"), shots.at("loaded"));
  EXPECT_GT(differingPixels(shots.at("members"), shots.at("loaded")), 1000);
  EXPECT_EQ(session.files.at("nachher.p"), session.files.at("vorher.p"));
}

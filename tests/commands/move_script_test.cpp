// Schnitt > Bewegen and Ansicht > Drehen as the user meets them: the real program run
// headless on the turned cube, by keyboard and by mouse, checked through the .p files it
// saves, its prompt texts and snapshots of the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/rotation.h"
#include "model/work_file.h"
#include "session.h"

namespace {

using Texts = std::vector<std::string>;

// Keys and clicks of one way of working.
struct Input {
  bool mouse;
  std::string schnitt, bewegen, ansicht, drehen;  // from the Körper menu, and the entries
  std::string back;                               // to the Körper menu from Schnitt
  std::string forward, backward, up, left, end, pgDn, fix, small, faceOn, ok, undo;
  std::string ignored;  // a key, or a click on no button
};

const Input keyboard{false,
                     "key Right\n",
                     "key b\n",
                     "key a\n",
                     "key d\n",
                     "key Left\n",
                     "key V\n",
                     "key R\n",
                     "key Up\n",
                     "key Left\n",
                     "key End\n",
                     "key PgDn\n",
                     "key F\nwait 200\n",
                     "key S\nwait 200\n",
                     "key R\nwait 5000\n",
                     "key Return\n",
                     "key Esc\n",
                     "key x\n"};

// The buttons of the prompt layout, a little inside their rectangles.
const Input mouse{true,
                  "click 3 0 0\n",
                  "click 9 0 0\n",
                  "click 4 0 0\n",
                  "click 8 0 0\n",
                  "",
                  "click 20 -1.7 4.2\n",
                  "click 20 0.8 4.2\n",
                  "click 20 0 7.2\n",
                  "click 20 0 6.2\n",
                  "click 20 0 5.2\n",
                  "click 20 1.2 5.2\n",
                  "click 20 -0.6 3.2\nwait 200\n",
                  "click 20 -1.7 2.2\nwait 200\n",
                  "click 20 -1.7 3.2\nwait 5000\n",
                  "click 20 -1.7 0.2\n",
                  "click 20 0.8 0.2\n",
                  "click 20 1.8 7.8\n"};

// Körper > Speichern under the name, on the current drive, with the cut when there is a
// plane to save.
std::string save(const Input& in, const std::string& name, bool plane) {
  return speichern(in.mouse, name, plane);
}

std::string times(int n, const std::string& step) {
  std::string steps;
  for (int i = 0; i < n; ++i) steps += step;
  return steps;
}

// The saved work read back: the solid and the cutting plane, if the file holds one.
struct Saved {
  Solid solid;
  Solid section;
};

Saved readSaved(const Session& session, const std::string& name) {
  Saved saved;
  const auto file = session.files.find(name + ".p");
  if (file == session.files.end()) {
    ADD_FAILURE() << name << ".p was not saved";
    return saved;
  }
  EXPECT_TRUE(readWorkText(file->second, saved.solid, saved.section));
  return saved;
}

void expectPlane(const Saved& saved, const Face& plane) {
  ASSERT_EQ(saved.section.faces.size(), 1u);
  const Face& cut = saved.section.faces.front();
  EXPECT_NEAR(cut.a, plane.a, 1e-6);
  EXPECT_NEAR(cut.b, plane.b, 1e-6);
  EXPECT_NEAR(cut.c, plane.c, 1e-6);
  EXPECT_NEAR(cut.d, plane.d, 1e-6);
}

Face turnedPlane(const Face& plane, const Rotation& m) {
  return Face{m[0] * plane.a + m[1] * plane.b + m[2] * plane.c,
              m[3] * plane.a + m[4] * plane.b + m[5] * plane.c,
              m[6] * plane.a + m[7] * plane.b + m[8] * plane.c,
              plane.d,
              {}};
}

const Face defaultPlane{0, 0.939693, 0.34202, 0.05, {}};

}  // namespace

// Without a cut Bewegen starts from the default plane: Esc leaves no cut, Ok keeps the
// plane, leaning towards the viewer or, with Senkrecht off, facing it.
TEST(MoveScript, WithoutACutBewegenStartsFromTheDefaultPlane) {
  // Extras: Kanten twice and then Senkrecht, each with its notice; then on to Schnitt.
  const std::string senkrecht =
      "key e\nkey k\nkey Return\nkey k\nkey Return\nkey Down\nkey Return\nkey Return\n"
      "key Left\nkey Left\n";
  struct Row {
    const char* name;
    const Input& in;
    std::string before, end;
    bool kept;
    Face plane;
    Texts layout;
  };
  const Texts keys = {
      "       End PgDn", "Waagr:",          "Senkr:",     "Tiefe:",   "Vorw.    Rückw.",
      "  Fixieren",      "S:schrittchen o", "Return: Ok", "Esc: Undo"};
  const Texts buttons = {"Waagr:",  "Senkr:",         "Tiefe:",      "Vorw.   Rückw.",
                         "    Fix", "Schrittchen  o", "Ok      Undo"};
  const Row rows[] = {
      {"Esc by key", keyboard, "", keyboard.undo, false, {}, keys},
      {"Undo by button", mouse, "", mouse.undo, false, {}, buttons},
      {"the right button", mouse, "", "click 20 0 4 right\n", false, {}, buttons},
      {"Ok by key", keyboard, "", keyboard.ok, true, defaultPlane, keys},
      {"Ok by button", mouse, "", mouse.ok, true, defaultPlane, buttons},
      {"Senkrecht off", keyboard, senkrecht, keyboard.ok, true, Face{0, 0, 1, 0.05, {}}, keys},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Input& in = row.in;
    const std::string schnitt = row.before.empty() ? in.schnitt : row.before;
    const Session session = runSession(loadFirstFile(in.mouse, false) + schnitt + in.bewegen +
                                           row.end + in.back + save(in, "danach", row.kept),
                                       false);
    const Saved saved = readSaved(session, "danach");
    if (row.kept) {
      expectPlane(saved, row.plane);
    } else {
      EXPECT_TRUE(saved.section.faces.empty());
    }
    Texts shown = session.promptTextsFrom("\"Tiefe:\"");
    Texts layout(row.layout.begin() + (in.mouse ? 2 : 3), row.layout.end());
    shown.resize(std::min(shown.size(), layout.size()));
    EXPECT_EQ(shown, layout);
  }
}

// F, then a step: the section before the step stays drawn as a trace. F followed by S
// (or any key without a step) leaves none.
TEST(MoveScript, FixLeavesATraceOfTheNextStepOnly) {
  for (const Input* in : {&keyboard, &mouse}) {
    SCOPED_TRACE(in->mouse ? "mouse" : "keyboard");
    const Session session = runSession(
        loadFirstFile(in->mouse, true) + in->schnitt + in->bewegen + in->forward + in->forward +
            snapshot("moved") + in->undo + in->bewegen + in->forward + in->fix + in->forward +
            snapshot("traced") + in->undo + in->bewegen + in->forward + in->fix + in->small +
            in->small + in->forward + snapshot("untraced") + in->undo,
        true);
    const auto& shots = session.shots;
    EXPECT_GT(differingPixels(shots.at("traced"), shots.at("moved")), 100);
    EXPECT_EQ(shots.at("untraced"), shots.at("moved"));
  }
}

// S makes one turn 1 degree, a second S 10 again; the turned default plane is compared
// with the turn computed here.
TEST(MoveScript, SmallStepsTurnByOneDegree) {
  struct Row {
    const char* name;
    const Input& in;
    int smalls;
    double degrees;
  };
  const Row rows[] = {{"S by key", keyboard, 1, 1},
                      {"S twice by key", keyboard, 2, 10},
                      {"S by button", mouse, 1, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Input& in = row.in;
    const Session session = runSession(loadFirstFile(in.mouse, false) + in.schnitt + in.bewegen +
                                           times(row.smalls, in.small) + in.up + in.ok + in.back +
                                           save(in, "gedreht", true),
                                       false);
    const double angle = row.degrees * std::numbers::pi / 180;
    expectPlane(readSaved(session, "gedreht"),
                turnedPlane(defaultPlane, rotationAboutX(std::sin(angle), std::cos(angle))));
    const char* const mark = in.mouse ? "\"Schrittchen  φ\"" : "\"S:schrittchen φ\"";
    EXPECT_EQ(traceWith(session.run, mark).size(), 1u);
  }
}

// Forward until the plane leaves the cube: the section disappears, further steps do
// nothing, one step back brings it in again.
TEST(MoveScript, AShiftOutOfTheSolidGoesNoFurtherAndComesBack) {
  const Face cut = sessionCut();
  double reach = 0;
  for (const Vertex& v : sessionCube().vertices) {
    reach = std::max(reach, cut.a * v.x + cut.b * v.y + cut.c * v.z);
  }
  const int inside = static_cast<int>(std::ceil((reach - cut.d) / 0.15)) - 1;
  const Session session = runSession(
      loadFirstFile(false, false) + "key n\n" + snapshot("solid") + "key l\nkey Return\nkey j\n" +
          keyboard.schnitt + keyboard.bewegen + times(inside + 1, keyboard.forward) +
          snapshot("out") + times(3, keyboard.forward) + snapshot("further") + keyboard.backward +
          snapshot("back") + keyboard.ok + keyboard.back + save(keyboard, "zurueck", true),
      true);
  const auto& shots = session.shots;
  EXPECT_EQ(shots.at("out"), shots.at("solid"));
  EXPECT_EQ(shots.at("further"), shots.at("out"));
  EXPECT_NE(shots.at("back"), shots.at("out"));
  expectPlane(readSaved(session, "zurueck"), Face{cut.a, cut.b, cut.c, cut.d + 0.15 * inside, {}});
}

// Esc after several moves of the cut, or several turns of the scene with the face-on turn
// among them, gives back the work exactly: the saved file is the same byte for byte.
TEST(MoveScript, EscRestoresTheWorkByteForByte) {
  for (const Input* in : {&keyboard, &mouse}) {
    SCOPED_TRACE(in->mouse ? "mouse" : "keyboard");
    const std::string moves = in->forward + in->up + in->left + in->ignored + in->pgDn +
                              in->backward + in->small + in->end + in->small + in->forward;
    const std::string turns =
        in->up + in->left + in->faceOn + in->ignored + in->end + in->small + in->pgDn;
    const Session session = runSession(
        loadFirstFile(in->mouse, true) + save(*in, "vorher", true) + in->schnitt + in->bewegen +
            moves + in->undo + in->back + save(*in, "bewegt", true) + in->ansicht + in->drehen +
            turns + in->undo + in->back + in->back + save(*in, "gedreht", true),
        true);
    const auto& files = session.files;
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files.at("bewegt.p"), files.at("vorher.p"));
    EXPECT_EQ(files.at("gedreht.p"), files.at("vorher.p"));
  }
}

// A click on the picture while Bewegen or Drehen waits for a button of the prompt area is
// passed over, also while its button is still down: the next click counts.
TEST(MoveScript, AClickOnThePictureIsPassedOver) {
  const std::string onPicture = "click 1 0.5 0.5\n";
  const Session session =
      runSession(loadFirstFile(true, true) + save(mouse, "vorher", true) + mouse.schnitt +
                     mouse.bewegen + onPicture + mouse.undo + mouse.back +
                     save(mouse, "bewegt", true) + mouse.ansicht + mouse.drehen + onPicture +
                     mouse.undo + mouse.back + mouse.back + save(mouse, "gedreht", true),
                 true);
  EXPECT_EQ(session.run.exitCode, 0);
  const auto& files = session.files;
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files.at("bewegt.p"), files.at("vorher.p"));
  EXPECT_EQ(files.at("gedreht.p"), files.at("vorher.p"));
}

// Return in Drehen keeps the turned model; a following Bewegen turns the cut about the
// screen axes of the turned scene. R turns the scene until the cut faces the viewer.
TEST(MoveScript, DrehenKeepsTheTurnAndBewegenFollows) {
  const Session session = runSession(
      loadFirstFile(false, true) + save(keyboard, "vorher", true) + keyboard.ansicht +
          keyboard.drehen + keyboard.up + keyboard.ok + keyboard.back + keyboard.bewegen +
          keyboard.left + keyboard.ok + keyboard.back + save(keyboard, "gedreht", true) +
          keyboard.ansicht + keyboard.drehen + keyboard.faceOn + keyboard.ok + keyboard.back +
          keyboard.back + save(keyboard, "flach", true),
      true);
  const double s = std::sin(std::numbers::pi / 18), c = std::cos(std::numbers::pi / 18);
  const Saved before = readSaved(session, "vorher");
  const Saved after = readSaved(session, "gedreht");
  const Rotation turn = rotationAboutX(s, c);
  ASSERT_EQ(after.solid.vertices.size(), before.solid.vertices.size());
  for (std::size_t i = 0; i < before.solid.vertices.size(); ++i) {
    const Face v{
        before.solid.vertices[i].x, before.solid.vertices[i].y, before.solid.vertices[i].z, 0, {}};
    const Face expected = turnedPlane(v, turn);
    EXPECT_NEAR(after.solid.vertices[i].x, expected.a, 2e-6);
    EXPECT_NEAR(after.solid.vertices[i].y, expected.b, 2e-6);
    EXPECT_NEAR(after.solid.vertices[i].z, expected.c, 2e-6);
  }
  expectPlane(after,
              turnedPlane(turnedPlane(before.section.faces.front(), turn), rotationAboutY(s, c)));
  const Saved faceOn = readSaved(session, "flach");
  ASSERT_EQ(faceOn.section.faces.size(), 1u);
  EXPECT_NEAR(std::abs(faceOn.section.faces.front().c), 1, 1e-6);
}

// The end of the script (as closing the window) in the middle of a dialog ends the program
// normally.
TEST(MoveScript, TheEndOfTheScriptInsideADialogEndsNormally) {
  const std::string drehenStarted = keyboard.ansicht + keyboard.drehen + keyboard.up;
  for (const std::string& script :
       {keyboard.schnitt + keyboard.bewegen + keyboard.forward, drehenStarted,
        keyboard.schnitt + "key s\n", keyboard.schnitt + "key s\nkey v\nwait 200\n",
        keyboard.schnitt + "key s\nkey d\n"}) {
    SCOPED_TRACE(script);
    const Session session = runSession(loadFirstFile(false, true) + script, true);
    EXPECT_EQ(session.run.exitCode, 0);
  }
}

// A drag with the left button in Drehen's picture turns the scene as the arrow keys do,
// one step for every 8 pixels: 0.1 across is 25 pixels, three steps to the right; 0.1 up
// is 21 pixels, two steps up; a drag of 5 pixels turns nothing. Esc undoes the drags.
TEST(MoveScript, ADragInDrehenTurnsAsTheArrowKeysDo) {
  const std::string drags = "drag 1 0 0 0.1 0\ndrag 1 0.2 0.2 0.2 0.3\ndrag 1 0 0 -0.02 0\n";
  const Session dragged = runSession(
      loadFirstFile(true, true) + save(mouse, "vorher", true) + mouse.ansicht + mouse.drehen +
          drags + mouse.ok + save(mouse, "gezogen", true) + mouse.ansicht + mouse.drehen + drags +
          mouse.undo + save(mouse, "zurueck", true),
      true);
  const Session keyed =
      runSession(loadFirstFile(false, true) + keyboard.ansicht + keyboard.drehen +
                     times(3, "key Right\n") + times(2, "key Up\n") + keyboard.ok + keyboard.back +
                     keyboard.back + save(keyboard, "getastet", true),
                 true);
  ASSERT_EQ(dragged.files.size(), 3u);
  ASSERT_EQ(keyed.files.size(), 1u);
  EXPECT_EQ(dragged.files.at("gezogen.p"), keyed.files.at("getastet.p"));
  EXPECT_NE(dragged.files.at("gezogen.p"), dragged.files.at("vorher.p"));
  EXPECT_EQ(dragged.files.at("zurueck.p"), dragged.files.at("gezogen.p"));
}

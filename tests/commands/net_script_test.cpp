// Ansicht > Körpernetz as the user meets it: the real program run headless on the cube
// as built (axis-aligned, its side faces seen edge-on), checked through the trace (the
// prompt texts, the letters at the corners of the net, the hardcopies) and snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/plane.h"
#include "model/work_file.h"
#include "print_system.h"
#include "program_session.h"
#include "screen_layout.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

const double pictureShape = pictureShapeOn(vgaAspect());

// A letter written on the screen: transformation, position and the letter.
struct Letter {
  int transform;
  double x, y;
  std::string letter;
};

struct NetSession {
  ProgramRun run;
  std::map<std::string, std::vector<Rgb>> shots;  // picture areas by file name stem

  // The letters written in the transformation in the text colour, in order, from the
  // first trace line that holds the mark on.
  std::vector<Letter> letters(int transform, const std::string& mark = "") const {
    std::vector<Letter> found;
    const auto from = std::ranges::find_if(
        run.trace, [&](const std::string& line) { return line.find(mark) != std::string::npos; });
    for (auto at = from; at != run.trace.end(); ++at) {
      const std::string& line = *at;
      std::istringstream in(line);
      std::string word, text;
      Letter l{};
      int colour = 0;
      if (!(in >> word >> l.transform >> l.x >> l.y >> colour) || word != "text") continue;
      std::getline(in, text);
      if (l.transform != transform || colour != 2 || text.size() != 4 || text[2] == ' ') continue;
      l.letter = text.substr(2, 1);
      found.push_back(l);
    }
    return found;
  }
  // The texts written on prompt lines in the text colour from the first that holds mark.
  Texts promptTextsFrom(const std::string& mark) const {
    Texts texts;
    bool on = false;
    for (const std::string& line : run.trace) {
      if (!line.starts_with("text 20 -1.8 ")) continue;
      const std::size_t quote = line.find('"');
      const std::string text = line.substr(quote + 1, line.size() - quote - 2);
      on = on || text == mark;
      if (on && line.compare(quote - 2, 2, "2 ") == 0 && text != " ") texts.push_back(text);
    }
    return texts;
  }
  int count(const std::string& text) const { return countWith(run, text); }
};

// The cube cut through the points at 0.8 from its corner (1, 1, 1) along its edges.
Face cornerCut() {
  Face plane{1, 1, 1, 2.2, {}};
  normalizePlane(plane);
  return plane;
}

// Runs the script in a directory holding the cube as built (or another solid) as cube.p,
// with the corner cut when withCut, and a stand-in print system that prints at once.
NetSession runNet(const std::string& script, bool withCut, const Solid& solid = cube()) {
  ProgramSession program;
  const fs::path bin = program.dir / "bin";
  fs::create_directories(bin);
  for (const auto& [name, body] : {std::pair{"lpstat", lpstatReady("buero")}, {"lp", "true"}}) {
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin / name, fs::perms::owner_all);
  }
  program.setup.env["PATH"] = bin.string();
  program.writeWork("cube.p", solid, withCut ? std::optional(cornerCut()) : std::nullopt);
  return {program.start(script), program.picturesByName()};
}

// The keyboard steps: load the cube (and its cut), the Extras switches, Ansicht >
// Körpernetz with the cursor's start in the middle of the front face, time for the
// unfolding, and the acknowledgement.
std::string loaded(bool withCut) {
  return loadFirstFile(false, withCut);
}
const std::string names = "key e\nkey n\n";
const std::string massive = "key e\nkey m\n";
const std::string net = "key a\nkey k\nkey Return\nwait 100000\nkey Return\n";
// Time for the short afterKey after a key of the net view.
const std::string afterKey = "wait 300\n";

// The positions of the letters of the cube's net in units of half an edge, from the centre
// of the middle face: its corners are the first four letters, the first two at the ends of
// an edge.
std::set<std::pair<long, long>> gridOf(const std::vector<Letter>& letters) {
  std::set<std::pair<long, long>> grid;
  if (letters.size() < 4) return grid;
  double x = 0, y = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    x += letters[i].x / 4;
    y += letters[i].y / pictureShape / 4;
  }
  const double unit =
      std::hypot(letters[1].x - letters[0].x, (letters[1].y - letters[0].y) / pictureShape) / 2;
  for (const Letter& l : letters) {
    grid.emplace(std::lround((l.x - x) / unit), std::lround((l.y / pictureShape - y) / unit));
  }
  return grid;
}

}  // namespace

// The prompts of the face choice, the unfolding's dots, the acknowledgement and the net
// view, with the keyboard and with the mouse.
TEST(NetScript, Prompts) {
  struct Row {
    const char* name;
    std::string script;
    Texts texts;
  };
  const Texts choice = {"Welche Fläche", "in der Mitte?", ".",     "..",
                        "...",           "....",          ".....", "......"};
  const Texts size = {"    Größer", "    Kleiner", "Drehen mit:"};
  Texts keyboard = choice;
  keyboard.push_back("Verlassen:   ");
  keyboard.insert(keyboard.end(), size.begin(), size.end());
  keyboard.insert(keyboard.end(),
                  {"<End> o. <PgDn>", "S:schrittchen o", "D: Drucken", "Return: Ok"});
  Texts mouse = choice;
  mouse.push_back("  Ok");
  mouse.insert(mouse.end(), size.begin(), size.end());
  mouse.insert(mouse.end(), {"Links   Rechts", "Schrittchen  o", "Drucken", "Ok"});
  const Row rows[] = {
      {"keyboard", loaded(false) + massive + net + "key Return\n", keyboard},
      {"mouse",
       "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\nclick 5 0 0\nclick 11 0 0\n"
       "click 4 0 0\nclick 12 0 0\nclick 1 0.05 0.05\nwait 100000\nclick 20 -1.2 1.25\n"
       "click 20 -1.8 0.25\n",
       mouse},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const NetSession session = runNet(row.script, false);
    EXPECT_EQ(session.promptTextsFrom("Welche Fläche"), row.texts);
  }
}

// The dots of a solid of many faces fill prompt lines 2 to 6 and count on in line 6, so
// that the acknowledgement on line 7 and the line below it stay clear of them.
TEST(NetScript, DotsOfManyFacesStayAboveTheAcknowledgement) {
  // The face under the cursor's start is asked about.
  const std::string confirmed = "key a\nkey k\nkey Return\nkey j\nwait 100000\nkey Return\n";
  const NetSession session =
      runNet(loaded(false) + confirmed + "key Return\n", false, regularPrism(98));
  for (const char* line : {"text 20 -1.8 1 2 \".", "text 20 -1.8 0 2 \"."}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(session.count(line), 0);
  }
  // 100 faces: 10 dots after the last wipe of line 6.
  const auto last = std::ranges::find_if(
      session.run.trace.rbegin(), session.run.trace.rend(),
      [](const std::string& l) { return l.starts_with("text 20 -1.8 2 2 \"."); });
  ASSERT_NE(last, session.run.trace.rend());
  EXPECT_EQ(*last, "text 20 -1.8 2 2 \"..........\"");
}

// The front face of the cube as built in the middle: its four sides seen edge-on hang on
// its edges and the back face on the first of them, a cross of 14 corners each with one
// letter; none is folded back over its parent.
TEST(NetScript, CubeAsBuiltUnfoldsToACross) {
  const NetSession session = runNet(loaded(false) + massive + names + net + "key Return\n", false);
  const std::vector<Letter> letters = session.letters(19);
  ASSERT_EQ(letters.size(), 14u);
  const auto grid = gridOf(letters);
  EXPECT_EQ(grid.size(), 14u);
  for (const auto& at : std::set<std::pair<long, long>>{{-1, -1},
                                                        {-1, 1},
                                                        {1, -1},
                                                        {1, 1},
                                                        {-3, -1},
                                                        {-3, 1},
                                                        {3, -1},
                                                        {3, 1},
                                                        {-1, -3},
                                                        {1, -3},
                                                        {-1, 3},
                                                        {1, 3}}) {
    EXPECT_EQ(grid.count(at), 1u) << at.first << " " << at.second;
  }
  // The finished net in the picture area shows the same letters (the cube's follow).
  std::vector<Letter> shown = session.letters(1, "Verlassen:");
  ASSERT_GE(shown.size(), 14u);
  shown.resize(14);
  EXPECT_EQ(gridOf(shown), grid);
}

// With the corner cut: without names only the cut's corners are lettered, from "A", in
// the right view (the corner on the edge the net cuts apart twice) and in the left one,
// the finished net none; with names every corner of the net has one letter and the cut's
// continue after the cube's eight.
TEST(NetScript, LettersOfTheTrace) {
  {
    SCOPED_TRACE("names off");
    const NetSession session = runNet(loaded(true) + massive + net + "key Return\n", true);
    std::multiset<std::string> right;
    for (const Letter& l : session.letters(19)) right.insert(l.letter);
    EXPECT_EQ(right.size(), 4u);
    EXPECT_EQ(std::set<std::string>(right.begin(), right.end()),
              (std::set<std::string>{"A", "B", "C"}));
    std::set<std::string> left;
    for (const Letter& l : session.letters(18)) left.insert(l.letter);
    EXPECT_EQ(left, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(session.letters(1).empty());
  }
  {
    SCOPED_TRACE("names on");
    const NetSession session = runNet(loaded(true) + massive + names + net + "key Return\n", true);
    const std::vector<Letter> right = session.letters(19);
    std::map<std::pair<long, long>, int> at;
    std::set<std::string> trace;
    for (const Letter& l : right) {
      ++at[{std::lround(l.x * 1e4), std::lround(l.y * 1e4)}];
      if (l.letter >= "I") trace.insert(l.letter);
    }
    for (const auto& [position, count] : at) EXPECT_EQ(count, 1);
    EXPECT_EQ(trace, (std::set<std::string>{"I", "J", "K"}));
  }
}

// D, S prints the screen as shown, letters and all, the prompt written again before the
// hardcopy (the question took its place) and after it; turning
// afterwards goes on from the net as it is.
TEST(NetScript, PrintingTheNet) {
  const NetSession session =
      runNet(loaded(false) + massive + names + net + "key End\n" + afterKey + snapshot("shown") +
                 "key D\nkey S\n" + afterKey + snapshot("printed") + "key End\n" + afterKey +
                 snapshot("turned") + "key Return\n",
             false);
  EXPECT_EQ(session.count("print druck-001.png"), 1);
  ASSERT_TRUE(session.shots.contains("druck-001"));
  EXPECT_EQ(session.shots.at("druck-001"), session.shots.at("shown"));
  EXPECT_EQ(session.shots.at("printed"), session.shots.at("shown"));
  EXPECT_NE(session.shots.at("turned"), session.shots.at("shown"));
  EXPECT_EQ(session.count("\"D: Drucken\""), 3);
  // Where it went, on the one prompt line the net leaves free, until the next key.
  EXPECT_EQ(session.count("text 20 -1.8 7 2 \"gedruckt auf buero\""), 1);
}

// Enlarging and shrinking stop at the net's largest and smallest size; the free prompt line
// says so until the next key.
TEST(NetScript, AStepBeyondTheSizesIsRefusedWithItsReason) {
  std::string larger, smaller;
  for (int step = 0; step < 60; ++step) larger += "key Up\n" + afterKey;
  for (int step = 0; step < 160; ++step) smaller += "key Down\n" + afterKey;
  const NetSession session =
      runNet(loaded(false) + massive + net + larger + snapshot("largest") + "key Up\n" + afterKey +
                 snapshot("still") + smaller + "key Return\n",
             false);
  EXPECT_EQ(session.shots.at("still"), session.shots.at("largest"));
  EXPECT_GE(session.count("text 20 -1.8 7 2 \"größer geht nicht\""), 2);
  EXPECT_GE(session.count("text 20 -1.8 7 2 \"kleiner geht nicht\""), 1);
}

// With Zentral or Stereo on, the net is built flat (the same letters as in parallel
// projection) and the picture afterwards is the one before the command.
TEST(NetScript, ProjectionIsFlatAndComesBack) {
  const std::vector<Letter> flat =
      runNet(loaded(false) + massive + names + net + "key Return\n", false).letters(19);
  struct Row {
    const char* name;
    std::string projection;
  };
  for (const Row& row : {Row{"Zentral", "key a\nkey z\nkey Return\n"},
                         Row{"Stereo", "key a\nkey s\nkey Return\n"}}) {
    SCOPED_TRACE(row.name);
    const NetSession session =
        runNet(loaded(false) + massive + names + row.projection + snapshot("before") + net +
                   "key Return\n" + snapshot("after"),
               false);
    const std::vector<Letter> letters = session.letters(19);
    ASSERT_EQ(letters.size(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
      EXPECT_EQ(letters[i].letter, flat[i].letter);
      EXPECT_NEAR(letters[i].x, flat[i].x, 1e-6);
      EXPECT_NEAR(letters[i].y, flat[i].y, 1e-6);
    }
    EXPECT_EQ(session.shots.at("after"), session.shots.at("before"));
  }
}

// Breaking off the face choice changes nothing; a point off the solid is asked again;
// the script ending during the unfolding ends the program normally.
TEST(NetScript, FaceChoiceAndEndingEarly) {
  const NetSession broken =
      runNet("mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\n" + snapshot("before") +
                 "click 4 0 0\nclick 12 0 0\nclick 1 0 0 right\n" + snapshot("after"),
             false);
  EXPECT_EQ(broken.count("\".\""), 0);
  EXPECT_EQ(broken.shots.at("after"), broken.shots.at("before"));
  const NetSession again = runNet(
      "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\nclick 5 0 0\nclick 11 0 0\n"
      "click 4 0 0\nclick 12 0 0\nclick 1 0.9 0.9\nclick 1 0.05 0.05\nwait 100000\n",
      false);
  EXPECT_EQ(again.count("\"......\""), 1);
  const NetSession ended = runNet(loaded(false) + "key a\nkey k\nkey Return\n", false);
  EXPECT_EQ(ended.count("\"......\""), 0);
}

// A click (or Return) on the middle of the cube lies on its front face and on the back
// face behind it: " Diese Fläche?" asks about the front face first, with and without a
// mouse. The face chosen stays first in the face list, so the saved work shows it.
TEST(NetScript, TheVisibleFaceIsOfferedFirst) {
  struct Row {
    const char* name;
    std::string start, pick, answers;
    bool front;
  };
  const std::string keyboard = "mouse off\nkey Space\nkey l\nkey Return\n";
  const std::string mouse = "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\n";
  const Row rows[] = {
      {"keys, Ja", keyboard, "key Return\n", "key j\n", true},
      {"keys, Nein then Ja", keyboard, "key Return\n", "key n\nkey j\n", false},
      {"mouse, Ja", mouse, "click 1 0 0\n", "click 20 -1 2.2\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramSession session;
    fs::copy_file(fs::path(VISTRANO_FIGURES_DIR) / "cube.fig", session.dir / "cube.fig");
    session.start(row.start + "key Right\nkey Right\nkey k\n" + row.pick + row.answers +
                  "wait 10000\nkey x\nkey Return\nkey Left\nkey Left\nkey s\nkey n\n" +
                  "type netz\nkey Return\n");
    const Solid saved = session.solidIn("netz.p");
    ASSERT_FALSE(saved.faces.empty());
    EXPECT_EQ(saved.faces.front().c > 0, row.front) << saved.faces.front().c;
  }
}

std::string times(int n, const std::string& lines) {
  std::string script;
  for (int i = 0; i < n; ++i) script += lines;
  return script;
}

// In the net view and in Form's "Fläche drehen:" each press counts: twelve quick presses
// do what twelve presses far apart do, not six; a key held down stops when it is let go,
// with at most one repeat after its press. The same with a mouse present.
TEST(NetScript, EveryPressCountsAndAHeldKeyStops) {
  // With the cut the middle face is asked for: the front one.
  const std::string netView = "key a\nkey k\nkey Return\nkey j\nwait 100000\nkey Return\n";
  const std::string form = "key Right\nkey f\nwait 10000\n";
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "keys");
    const auto shot = [mouse](const std::string& dialog, const std::string& keys) {
      // The dialog is waiting for its first key before they come.
      const NetSession session = runNet(loadFirstFile(mouse, true) + dialog + "wait 1000\n" + keys +
                                            snapshot("after") + "key Return\n",
                                        true);
      return session.shots.at("after");
    };
    for (const auto& [dialog, key] : {std::pair{netView, std::string("Up")}, {form, "End"}}) {
      SCOPED_TRACE(key);
      const std::string press = "key " + key + "\n";
      const auto slow = [&](int n) { return shot(dialog, times(n, press + afterKey)); };
      EXPECT_EQ(shot(dialog, times(12, press)), slow(12));
      EXPECT_NE(slow(12), slow(6));
      EXPECT_EQ(shot(dialog, "hold " + key + " 20\n"), slow(2));
    }
  }
}

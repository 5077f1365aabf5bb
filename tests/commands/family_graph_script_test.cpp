// Schnitt > Schar's graph of the area as the user meets it: the real program run headless
// on the turned cube, the graph shown by mouse and by keys, a member highlighted and made
// the cut, checked through the trace's texts, the saved .p file and the table written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/schnitt/area_graph.h"
#include "geometry/area_function.h"
#include "geometry/measures.h"
#include "model/work_file.h"
#include "section_views.h"
#include "session.h"
#include "test_solids.h"
#include "text/decimal_text.h"

namespace {

const std::string schar = "click 3 0 0\nclick 10 0 0\n";
const std::string verschieben = "click 20 -1.5 3.2\n";
const std::string flaeche = "click 20 -1.5 3.2\n", tabelle = "click 20 -1.5 4.2\n";
const std::string massiv = "click 5 0 0\nclick 11 0 0\n";

Face savedPlane(const Session& session, const std::string& name) {
  Solid solid, section;
  const auto file = session.files.find(name);
  if (file == session.files.end() || !readWorkText(file->second, solid, section) ||
      section.faces.empty()) {
    ADD_FAILURE() << name << " holds no cut";
    return {};
  }
  return section.faces.front();
}

// The plane shifted by the distance along its normal, with d not negative as saved.
Face shifted(const Face& plane, double distance) {
  Face moved{plane.a, plane.b, plane.c, plane.d + distance, {}};
  if (moved.d < 0) moved = {-moved.a, -moved.b, -moved.c, -moved.d, {}};
  return moved;
}

void expectPlane(const Face& saved, const Face& plane) {
  EXPECT_NEAR(saved.a, plane.a, 2e-5);
  EXPECT_NEAR(saved.b, plane.b, 2e-5);
  EXPECT_NEAR(saved.c, plane.c, 2e-5);
  EXPECT_NEAR(saved.d, plane.d, 2e-5);
}

// The texts written in the transformation, in order.
std::vector<std::string> textsIn(const Session& session, int transformation) {
  std::vector<std::string> texts;
  const std::string prefix = "text " + std::to_string(transformation) + " ";
  for (const std::string& line : session.run.trace) {
    const std::size_t quote = line.find('"');
    if (line.starts_with(prefix) && quote != std::string::npos) {
      texts.push_back(line.substr(quote + 1, line.size() - quote - 2));
    }
  }
  return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string scriptClick(int transformation, Gpoint at) {
  return "click " + std::to_string(transformation) + " " + fixedDecimals(at.x, 4) + " " +
         fixedDecimals(at.y, 4) + "\n";
}

}  // namespace

// By mouse: Verschieben from the cube's front face, the button shows the graph; a click on
// a member's mark highlights it in both views with its area, a second click makes it the
// cut; the table button writes cube.csv.
TEST(FamilyGraphScript, ByMouseAMemberOfTheGraphBecomesTheCut) {
  const Solid cube = sessionCube();
  const Face& front = frontFace(cube);
  const std::vector<Vertex> corners = faceCorners(cube, front);
  const Face member = shifted(front, -0.6);
  const PlaneFamily family{front, std::nullopt};
  AreaGraph graph{areaCurve(cube, family, 200), {}, false, {}, {}};
  const double area = exactSection(cube, member).area;
  const Gpoint mark = graphPoint(graph, -0.6, area);
  const Session session =
      runSession(loadFirstFile(true, false) + massiv + snapshot("loaded") + schar + verschieben +
                     clickOnModel(mix(corners[0], corners[2], 0.5)) + snapshot("members") +
                     flaeche + snapshot("graph") + scriptClick(19, mark) + snapshot("shown") +
                     tabelle + scriptClick(19, mark) + speichern(true, "glied", true),
                 false);
  const auto& shots = session.shots;
  EXPECT_GT(differingPixels(shots.at("graph"), shots.at("members")), 1000);
  EXPECT_GT(differingPixels(shots.at("shown"), shots.at("graph")), 0);
  const std::vector<std::string> graphTexts = textsIn(session, 19);
  // The cube's edge is about 2 long, its faces about 4 * 3.9 in shown units.
  for (const char* text : {"Abstand", "Fläche", "-2", "-1", "0", "10"}) {
    EXPECT_TRUE(holds(graphTexts, text)) << text;
  }
  const std::string volume = fixedDecimals(measureVolume(cube).volume, 1);
  EXPECT_TRUE(holds(graphTexts, "Summe der Schnitte: " + volume));
  EXPECT_TRUE(holds(graphTexts, "Volumen: " + volume));
  const std::vector<std::string> prompts = session.promptTextsFrom("\"Fläche\"");
  EXPECT_TRUE(holds(prompts, "Abstand: -0.60"));
  EXPECT_TRUE(holds(prompts, "Fläche: " + fixedDecimals(areaScale * area, 2)));
  EXPECT_TRUE(holds(prompts, "cube.csv"));
  expectPlane(savedPlane(session, "glied.p"), member);
  const auto table = session.files.find("cube.csv");
  ASSERT_NE(table, session.files.end());
  EXPECT_TRUE(table->second.starts_with("distance,area,corners\n"));
  EXPECT_GE(std::count(table->second.begin(), table->second.end(), '\n'), 201);
}

// By keys: the shifted family of the cut, F shows the graph with the lowest member
// highlighted, the cursor keys move the highlight, Return makes it the cut; Esc on the
// graph goes back to the family, where F shows it again.
TEST(FamilyGraphScript, ByKeysTheHighlightedMemberBecomesTheCut) {
  const Session session = runSession(
      loadFirstFile(false, true) + "key Right\nkey s\nkey v\nwait 200\n" + snapshot("members") +
          "key f\n" + snapshot("graph") + "key Esc\n" + snapshot("back") +
          "key f\nkey Right\nkey Right\nkey Left\nkey t\nkey Return\n" +
          "key Left\nkey s\nkey n\ntype nachher\nkey Return\nkey j\n",
      true);
  const auto& shots = session.shots;
  EXPECT_GT(differingPixels(shots.at("graph"), shots.at("members")), 1000);
  EXPECT_EQ(shots.at("back"), shots.at("members"));
  const std::vector<std::string> prompts = session.promptTextsFrom("\"F: Fläche\"");
  std::vector<std::string> distances;
  for (const std::string& text : prompts) {
    if (text.starts_with("Abstand: ")) distances.push_back(text.substr(9));
  }
  // Shown on entering twice, then after each of the three keys.
  ASSERT_EQ(distances.size(), 5u);
  EXPECT_EQ(distances[0], distances[1]);
  EXPECT_EQ(distances[4], distances[2]);
  EXPECT_LT(std::stod(distances[1]), std::stod(distances[4]));
  EXPECT_TRUE(holds(prompts, "cube.csv"));
  expectPlane(savedPlane(session, "nachher.p"), shifted(sessionCut(), std::stod(distances[4])));
  EXPECT_TRUE(
      holds(textsIn(session, 19),
            "Summe der Schnitte: " + fixedDecimals(measureVolume(sessionCube()).volume, 1)));
}

// Moving the highlight away and back, by keys and by mouse, gives the picture as the graph
// first showed it: the member left behind looks as the other members again.
TEST(FamilyGraphScript, TheHighlightLeavesNoTrace) {
  const Solid cube = sessionCube();
  const Face& front = frontFace(cube);
  const std::vector<Vertex> corners = faceCorners(cube, front);
  const PlaneFamily family{front, std::nullopt};
  AreaGraph graph{areaCurve(cube, family, 200), {}, false, {}, {}};
  const auto markOf = [&](double distance) {
    return scriptClick(
        19, graphPoint(graph, distance, exactSection(cube, shifted(front, distance)).area));
  };
  const std::string byKeys = loadFirstFile(false, true) +
                             "key Right\nkey s\nkey v\nwait 200\nkey f\n" + snapshot("graph") +
                             "key Right\nkey Right\nkey Left\nkey Left\n" + snapshot("again");
  const std::string byMouse = loadFirstFile(true, false) + massiv + schar + verschieben +
                              clickOnModel(mix(corners[0], corners[2], 0.5)) + flaeche +
                              markOf(-0.6) + snapshot("graph") + markOf(-0.9) + markOf(-1.2) +
                              markOf(-0.6) + snapshot("again");
  for (const auto& [script, withCut] : {std::pair{byKeys, true}, std::pair{byMouse, false}}) {
    const Session session = runSession(script, withCut);
    EXPECT_EQ(differingPixels(session.shots.at("again"), session.shots.at("graph")), 0)
        << (withCut ? "by keys" : "by mouse");
  }
}

// With PostScript writing on, the graph joins the page of the family's left view in re.va:
// its labels and caption are there.
TEST(FamilyGraphScript, TheGraphReachesThePostScriptFile) {
  ProgramSession program;
  program.writeWork("cube.p", sessionCube(), sessionCut());
  program.setup.args = {"/P"};
  program.start(loadFirstFile(false, true) + "key Alt-P\nwait 300\n" +
                "key Right\nkey s\nkey v\nwait 200\nkey f\nkey Esc\nkey Esc\n");
  const std::string text = program.textOf("re.va");
  for (const char* label : {"(Abstand)", "(Summe der Schnitte: "}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
}

// The table's name is shown whole on the free prompt line, in the narrow face where it is
// long: never cut inside a letter or before its extension.
TEST(FamilyGraphScript, TheTableNameIsShownWhole) {
  for (const std::string name : {"abcdefghijklmnoü", "Würfel Sechseck"}) {
    SCOPED_TRACE(name);
    ProgramSession program;
    program.writeWork(name + ".p", sessionCube(), sessionCut());
    const ProgramRun& run = program.start(loadFirstFile(false, true) +
                                          "key Right\nkey s\nkey v\nwait 200\nkey f\nkey t\n");
    EXPECT_FALSE(program.textOf(name + ".csv").empty());
    EXPECT_EQ(countWith(run, "text 20 -1.8 7 2 \"" + name + ".csv\""), 1);
  }
}

// The corner letters of Namen as the user meets them on the lessons: the real program run
// headless with Namen on, its trace replayed to find the letters left on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/section.h"
#include "model/work_file.h"
#include "program_session.h"
#include "screen_layout.h"
#include "view/corner_names.h"
#include "view/projection.h"

namespace {

namespace fs = std::filesystem;

// The VGA screen: 640 x 480 pixels, text cells of 8 x 16, the display's height over its
// width.
constexpr int cellWidth = 8, cellHeight = 16;
const double screenAspect = vgaAspect();

// A text written in the picture area: transformation, position, the text.
struct Letter {
  int transform = 0;
  double x = 0, y = 0;
  std::string name;
};

// A rectangle in pixels of the screen, y upwards.
struct Box {
  double left, right, bottom, top;
};

// The window and viewport of the picture (1) or of one of the two side-by-side views.
TransformationLayout mappingOf(int transform) {
  return layoutOf(transform == 18 || transform == 19 ? transform : 1, screenAspect, 0, 0);
}

// The cells of a letter: it extends away from the origin of its transformation.
Box boxOf(const Letter& l) {
  const Glimit w = mappingOf(l.transform).window, v = mappingOf(l.transform).viewport;
  const double px = (v.xmin + (l.x - w.xmin) / (w.xmax - w.xmin) * (v.xmax - v.xmin)) * 640;
  const double py =
      (v.ymin + (l.y - w.ymin) / (w.ymax - w.ymin) * (v.ymax - v.ymin)) / screenAspect * 480;
  const double width = cellWidth * static_cast<double>(l.name.size());
  const bool right = l.x > 0 || (l.x == 0) || (l.y == 0);
  const bool up = l.y > 0 && l.x != 0;
  return {right ? px : px - width, right ? px + width : px, up ? py : py - cellHeight,
          up ? py + cellHeight : py};
}

// Whether two letters share more than slack pixels each way: the test's cells may be a
// pixel off the screen's rounded ones, so a slack of 1 finds cells that surely overlap,
// one of -1 cells that may.
bool overlap(const Letter& a, const Letter& b, double slack) {
  const Box p = boxOf(a), q = boxOf(b);
  return p.left < q.right - slack && q.left < p.right - slack && p.bottom < q.top - slack &&
         q.bottom < p.top - slack;
}

std::string unescaped(const std::string& quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size()) ++i;
    text += quoted[i];
  }
  return text;
}

// The letters in the text colour that are on the screen in the transformation after the
// trace lines from the first that holds mark: a letter is wiped by blanks written at
// its place.
std::vector<Letter> lettersOnScreen(const ProgramRun& run, int transform,
                                    const std::string& mark = "") {
  std::vector<Letter> shown;
  const auto from = std::ranges::find_if(
      run.trace, [&](const std::string& line) { return line.find(mark) != std::string::npos; });
  for (auto at = from; at != run.trace.end(); ++at) {
    std::istringstream in(*at);
    std::string word;
    Letter l;
    int colour = 0;
    if (!(in >> word >> l.transform >> l.x >> l.y >> colour) || word != "text") continue;
    if (l.transform != transform || colour != 2) continue;
    const std::size_t open = at->find('"');
    l.name = unescaped(at->substr(open + 1, at->size() - open - 2));
    std::erase_if(shown, [&](const Letter& s) { return s.x == l.x && s.y == l.y; });
    if (l.name.find_first_not_of(' ') != std::string::npos) shown.push_back(l);
  }
  return shown;
}

// Pairs of letters on the screen that overlap, as "A/B".
std::vector<std::string> overlapping(const std::vector<Letter>& letters) {
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (overlap(letters[i], letters[j], 1))
        pairs.push_back(letters[j].name + "/" + letters[i].name);
    }
  }
  return pairs;
}

// menu.txt with the built-in texts and Namen on.
const char* const namesOn =
    "Körper Laden Speichern Drucken Beenden .\n"
    "Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen\n"
    "Ansicht Größe Drehen Parallel1 Zentral0 Stereo0 Körpernetz\n"
    "Extras Undo Schraffur0 Kanten1 Senkrecht0 Massiv0 Namen1\n"
    "Info Info Kopieren .\n";

// The lesson loaded with its cut and Namen on, then the script.
ProgramRun runLesson(const std::string& lesson, const std::string& script) {
  ProgramSession session;
  fs::copy_file(fs::path(VISTRANO_FIGURES) / (lesson + ".p"), session.dir / (lesson + ".p"));
  session.write("menu.txt", namesOn);
  return session.start(loadFirstFile(false, true) + script);
}

// Form, left when its views are done; the net, left in its view of the finished net.
const std::string form = "key Right\nkey f\nwait 30000\nkey Return\n";
// The face under the cursor's start lies on an edge, which is asked about.
const std::string net = "key a\nkey k\nkey Return\nkey j\nwait 300000\nkey Return\n";

// Every corner of the lesson with its letter and its place in the picture: the solid's
// first, then the section's, named on after them.
struct Corners {
  std::vector<Letter> solid, section;
};

Corners cornersOf(const std::string& lesson) {
  Solid solid, section;
  EXPECT_TRUE(readWorkFile(fs::path(VISTRANO_FIGURES) / (lesson + ".p"), solid, section));
  EXPECT_TRUE(computeSection(section, solid, 0.05));
  ViewState view;
  view.pictureShape = pictureShapeOn(screenAspect);
  projectVertices(solid.vertices, view);
  projectVertices(section.vertices, view);
  Corners corners;
  int n = 0;
  for (const Vertex& v : solid.vertices) corners.solid.push_back({1, v.sx, v.sy, cornerName(++n)});
  for (const Vertex& v : section.vertices) {
    corners.section.push_back({1, v.sx, v.sy, cornerName(++n)});
  }
  return corners;
}

bool anyOverlaps(const Letter& letter, const std::vector<Letter>& others) {
  return std::ranges::any_of(others, [&](const Letter& o) { return overlap(letter, o, -1); });
}

}  // namespace

// On the cone lessons, no two letters on the screen overlap: in the picture, in both
// views of Form (the solid and the section in its true shape) and of the net, and in
// the finished net.
TEST(LettersScript, NoTwoLettersOverlapOnTheConeLessons) {
  struct Row {
    const char* name;
    std::string lesson, script, mark;
    int transform;
  };
  const Row rows[] = {
      {"picture", "kellipse", "", "", 1},
      {"Form, the solid", "kellipse", form, "", 18},
      {"Form, the true shape", "kellipse", form, "", 19},
      {"net, the solid", "kellipse", net, "", 18},
      {"net, being built", "kellipse", net, "", 19},
      {"net, finished", "kellipse", net, "Verlassen:", 1},
      {"parabola", "parabel", "", "", 1},
      {"hyperbola", "hyperbel", "", "", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun run = runLesson(row.lesson, row.script);
    const std::vector<Letter> shown = lettersOnScreen(run, row.transform, row.mark);
    EXPECT_GE(shown.size(), 10u);
    EXPECT_EQ(overlapping(shown), std::vector<std::string>{});
  }
}

// A letter is left out only for one already there, the section's going first: every
// letter of the section missing from the picture would overlap one of the section's
// that is there, every letter of the solid missing would overlap one that is there.
TEST(LettersScript, TheSectionsLettersGoFirst) {
  for (const std::string lesson : {"kellipse", "parabel"}) {
    SCOPED_TRACE(lesson);
    const Corners corners = cornersOf(lesson);
    const std::vector<Letter> shown = lettersOnScreen(runLesson(lesson, ""), 1);
    std::vector<Letter> shownOfSection;
    for (const Letter& l : shown) {
      const auto [x, y, name] = std::tuple(l.x, l.y, l.name);
      const auto same = [&](const Letter& c) {
        return c.name == name && std::abs(c.x - x) < 1e-5 && std::abs(c.y - y) < 1e-5;
      };
      const bool ofSection = std::ranges::any_of(corners.section, same);
      EXPECT_TRUE(ofSection || std::ranges::any_of(corners.solid, same)) << name;
      if (ofSection) shownOfSection.push_back(l);
    }
    const auto isShown = [&](const Letter& c) {
      return std::ranges::any_of(shown, [&](const Letter& l) { return l.name == c.name; });
    };
    for (const Letter& c : corners.section) {
      EXPECT_TRUE(isShown(c) || anyOverlaps(c, shownOfSection)) << c.name;
    }
    for (const Letter& c : corners.solid) {
      EXPECT_TRUE(isShown(c) || anyOverlaps(c, shown)) << c.name;
    }
  }
}

// The cube's lessons keep their letters: all of them, in order, none wiped, where the
// section's corners lie apart from the cube's; where a corner of the section is a corner
// of the cube, the section's letter stands there alone, as it always covered the cube's.
TEST(LettersScript, TheCubesLettersStayAsTheyWere) {
  struct Row {
    const char* lesson;
    std::vector<std::string> written, shown;
  };
  const Row rows[] = {
      {"sechseck",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"}},
      {"dreieck",
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"},
       {"A", "C", "D", "F", "H", "I", "J", "K"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lesson);
    const ProgramRun run = runLesson(row.lesson, "");
    std::vector<std::string> written;
    for (const std::string& line : traceWith(run, "text 1 ")) {
      const std::size_t open = line.find('"');
      const std::string text = line.substr(open + 1, line.size() - open - 2);
      if (text.find_first_not_of(' ') != std::string::npos) written.push_back(text);
    }
    EXPECT_EQ(written, row.written);
    std::vector<std::string> shown;
    for (const Letter& l : lettersOnScreen(run, 1)) shown.push_back(l.name);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, row.shown);
  }
}

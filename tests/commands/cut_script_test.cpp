// Schnitt > Erzeugen and Löschen as the user meets them: the real program run headless on
// a turned cube, points picked with the mouse at its projected corners or with the
// keyboard cursor, checked through the trace (the section's corner letters) and through
// snapshots of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/fig_file.h"
#include "program_session.h"
#include "screen_layout.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

// The picture scale of the default (vga) screen in parallel projection.
constexpr double viewScale = 0.4;
const double pictureShape = pictureShapeOn(vgaAspect());
// Pixels per picture unit of the vga raster: the picture area's viewport once the menu is
// up (inside the frame by a pixel), halved, on 639 by 479 / aspect pixels.
const Glimit pictureViewport = layoutOf(1, vgaAspect(), 1.0 / 640, 1.0 / 480).viewport;
const double pixelsX = 639 * (pictureViewport.xmax - pictureViewport.xmin) / 2;
const double pixelsY = 479 / vgaAspect() * (pictureViewport.ymax - pictureViewport.ymin) / 2;

struct Point2 {
  double x = 0, y = 0;
};

// The sample cube turned so that three faces look towards the eye, as a .p file holds it.
struct TurnedCube {
  Solid solid;
  TurnedCube() {
    Solid read;
    EXPECT_TRUE(readFigFile(fs::path(VISTRANO_UPRIGHT) / "cube.fig", read, 0.05, {}));
    solid = turned(read, 0.5, 0.7);
  }
  // In parallel projection, or in central projection from the eye at z = 16.
  static Point2 picture(const Vertex& v, bool central = false) {
    const double f = central ? 16 / (16 - v.z) : 1;
    return {viewScale * f * v.x, viewScale * pictureShape * f * v.y};
  }
  // The face turned most towards the eye, its corners in ring order.
  std::vector<Vertex> frontFace() const {
    const auto it = std::max_element(solid.faces.begin(), solid.faces.end(),
                                     [](const Face& p, const Face& q) { return p.c < q.c; });
    return faceCorners(solid, *it);
  }
  // The corner farthest from the eye: on no front face.
  Vertex farCorner() const {
    return *std::min_element(solid.vertices.begin(), solid.vertices.end(),
                             [](const Vertex& p, const Vertex& q) { return p.z < q.z; });
  }
};

const TurnedCube& turnedCube() {
  static const TurnedCube cube;
  return cube;
}

// A cut through the middle of the cube, parallel to its front face.
Solid middleCut() {
  const std::vector<Vertex> face = turnedCube().frontFace();
  Solid section;
  const Vertex& p = face[0];
  const Vertex& q = face[1];
  const Vertex& r = face[2];
  const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
  const double vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
  Face plane{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx, 0, {}};
  const double n = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  plane.a /= n;
  plane.b /= n;
  plane.c /= n;
  plane.d = 0.3;  // the face lies at 1.25 from the centre
  section.faces.push_back(plane);
  return section;
}

std::string click(const Vertex& v, const char* button = "", bool central = false) {
  const Point2 p = TurnedCube::picture(v, central);
  std::ostringstream line;
  line << "click 1 " << p.x << ' ' << p.y << button << "\n";
  return line.str();
}

Vertex between(const Vertex& p, const Vertex& q, double t) {
  return point(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
}

// Keyboard cursor moves from one picture position to another: ten pixels a digit key,
// single pixels by arrow keys pressed apart, so that they do not speed up.
std::string cursorMoves(const Vertex& from, const Vertex& to) {
  const Point2 a = TurnedCube::picture(from), b = TurnedCube::picture(to);
  const auto moves = [](double pixels, const char* tens, const char* ones) {
    const long n = std::lround(std::abs(pixels));
    std::string keys;
    for (long i = 0; i < n / 10; ++i) keys += std::string("key ") + tens + "\n";
    for (long i = 0; i < n % 10; ++i) keys += std::string("key ") + ones + "\nwait 400\n";
    return keys;
  };
  const double dx = (b.x - a.x) * pixelsX, dy = (b.y - a.y) * pixelsY;
  return moves(dx, dx > 0 ? "6" : "4", dx > 0 ? "Right" : "Left") +
         moves(dy, dy > 0 ? "8" : "2", dy > 0 ? "Up" : "Down") + "key Return\n";
}

// menu.txt with the built-in texts and Namen on, so that corners are lettered.
const char* const menuWithNames =
    "Körper Laden Speichern Drucken Beenden .\n"
    "Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen\n"
    "Ansicht Größe Drehen Parallel1 Zentral0 Stereo0 Körpernetz\n"
    "Extras Undo Schraffur0 Kanten1 Senkrecht0 Massiv0 Namen1\n"
    "Info Info Kopieren .\n";

// One run on the turned cube, loaded from wuerfel.p (with the middle cut when withCut),
// the cut question answered yes.
struct Session : ProgramSession {
  explicit Session(bool withCut, const std::string& menu = menuWithNames) {
    write("menu.txt", menu);
    writeWork("wuerfel.p", turnedCube().solid,
              withCut ? std::optional(middleCut().faces.front()) : std::nullopt);
  }
  // A session on another solid, without a cut.
  explicit Session(const Solid& solid) {
    write("menu.txt", menuWithNames);
    writeWork("wuerfel.p", solid, std::nullopt);
  }
};

// Where a letter was last written in the picture area.
std::vector<Point2> letterPositions(const ProgramRun& run, char letter) {
  std::vector<Point2> positions;
  const std::string end = std::string(" \"") + letter + "\"";
  for (const std::string& line : run.trace) {
    if (!line.starts_with("text 1 ") || !line.ends_with(end)) continue;
    std::istringstream in(line.substr(7));
    Point2 p;
    in >> p.x >> p.y;
    positions.push_back(p);
  }
  return positions;
}

// The section's corners as its letters (after the cube's A to H) last showed them.
std::vector<Point2> sectionCorners(const ProgramRun& run) {
  std::vector<Point2> corners;
  for (char letter = 'I'; letter <= 'P'; ++letter) {
    const std::vector<Point2> shown = letterPositions(run, letter);
    if (shown.empty()) break;
    corners.push_back(shown.back());
  }
  return corners;
}

// Whether the section's corners are the picture positions of the face's corners.
bool sectionIsFace(const ProgramRun& run, const std::vector<Vertex>& face, bool central = false) {
  const std::vector<Point2> corners = sectionCorners(run);
  if (corners.size() != face.size()) return false;
  return std::all_of(face.begin(), face.end(), [&](const Vertex& v) {
    const Point2 p = TurnedCube::picture(v, central);
    return std::any_of(corners.begin(), corners.end(), [&](const Point2& c) {
      return std::abs(c.x - p.x) < 1e-3 && std::abs(c.y - p.y) < 1e-3;
    });
  });
}

// Erzeugen and Löschen by a click on their entries.
const std::string erzeugen = "click 8 0 0\n";
const std::string loeschen = "click 7 0 0\n";

// The yes and no buttons of a question on the line, and the Ok button.
std::string yesOn(int line) {
  return "click 20 -1.0 " + std::to_string(8 - line) + ".2\n";
}
std::string noOn(int line) {
  return "click 20 0.2 " + std::to_string(8 - line) + ".2\n";
}

}  // namespace

TEST(Erzeugen, ThreeCornersOfAFaceGiveTheFaceAsTheSection) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  Session session(false);
  // Accepted, then a new Erzeugen cancelled at once, which draws it again from its backup.
  const ProgramRun& run =
      session.start(true, erzeugen + click(face[0]) + click(face[1]) + click(face[2]) + yesOn(4) +
                              erzeugen + "click 1 0 0 right\n" + loeschen);
  EXPECT_EQ(countWith(run, "\"Wähle 3 Punkte\""), 2);
  EXPECT_EQ(countWith(run, "\"Anzahl Teilpunkte auf den Kanten: 0 1 2 3 4 5 6 7 8 9\""), 2);
  EXPECT_EQ(countWith(run, "\"Diesen Schnitt?\""), 1);
  EXPECT_TRUE(sectionIsFace(run, face));
  EXPECT_EQ(letterPositions(run, 'I').size(), 2u);
  // The cut is still there to be deleted: Löschen asks.
  EXPECT_EQ(countWith(run, "\"Schnitt löschen?\""), 1);
}

TEST(Erzeugen, ThreeCornersInCentralProjection) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  std::string central = menuWithNames;
  central.replace(central.find("Parallel1 Zentral0"), 18, "Parallel0 Zentral1");
  Session session(false, central);
  const ProgramRun& run =
      session.start(true, erzeugen + click(face[0], "", true) + click(face[1], "", true) +
                              click(face[2], "", true) + yesOn(4));
  EXPECT_TRUE(sectionIsFace(run, face, true));
}

TEST(Erzeugen, ThePointsByKeyboardCursor) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  Session session(false);
  const ProgramRun& run = session.start(false, "key E\n" + cursorMoves(point(0, 0, 0), face[0]) +
                                                   cursorMoves(face[0], face[1]) +
                                                   cursorMoves(face[1], face[2]) + "key j\n");
  EXPECT_EQ(countWith(run, "\"Diesen Schnitt?\""), 1);
  EXPECT_TRUE(sectionIsFace(run, face));
}

// Return off the solid picks nothing, and the cursor goes on from there, not from the
// point picked before.
TEST(Erzeugen, TheKeyboardCursorGoesOnFromAMiss) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  const Vertex miss = point(-0.9 / viewScale, 0.9 / (viewScale * pictureShape), 0);
  Session session(0);
  const ProgramRun& run = session.start(
      false, "key E\n" + cursorMoves(point(0, 0, 0), face[0]) + cursorMoves(face[0], miss) +
                 cursorMoves(miss, face[1]) + cursorMoves(face[1], face[2]) + "key j\n");
  EXPECT_EQ(countWith(run, "\"Diesen Schnitt?\""), 1);
  EXPECT_TRUE(sectionIsFace(run, face));
}

TEST(Erzeugen, PointsOnOneLineAreRefusedAndTheChoiceStartsAgain) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  Session session(false);
  const ProgramRun& run =
      session.start(true, erzeugen + click(face[0]) + click(between(face[0], face[1], 0.5)) +
                              click(face[1]) + "click 20 -1.4 1.2\n" + "click 1 0 0 right\n");
  const char* lines[] = {"Zu diesen 3", "Punkten gibt es", "keinen Schnitt,", "denn sie liegen",
                         "auf einer Linie."};
  for (int line = 1; line <= 5; ++line) {
    SCOPED_TRACE(lines[line - 1]);
    EXPECT_EQ(countWith(run, "text 20 -1.8 " + std::to_string(8 - line) + " 2 \"" +
                                 lines[line - 1] + "\""),
              1);
  }
  EXPECT_EQ(countWith(run, "\"Diesen Schnitt?\""), 0);
  // Asked again for three points; the right button then ends Erzeugen without a cut.
  EXPECT_EQ(countWith(run, "\"Wähle 3 Punkte\""), 2);
  EXPECT_TRUE(sectionCorners(run).empty());
}

TEST(Erzeugen, EscBeforeTheFirstPointEndsIt) {
  Session session(false);
  const ProgramRun& run = session.start(false, "key E\nkey Esc\nkey E\nkey Esc\n");
  // Each Erzeugen asked once: the first Esc went back to the menu, which took the second E.
  EXPECT_EQ(countWith(run, "\"Wähle 3 Punkte\""), 2);
  EXPECT_EQ(countWith(run, "\"Esc: Undo\""), 2);
}

TEST(Erzeugen, ABreakAfterTwoPointsTakesBackTheSecond) {
  const TurnedCube& cube = turnedCube();
  const std::vector<Vertex> face = cube.frontFace();
  Session session(false);
  const ProgramRun& run =
      session.start(true, erzeugen + click(face[0]) + session.snapshot(0) +
                              click(cube.farCorner()) + click(face[0], " right") +
                              session.snapshot(1) + click(face[1]) + click(face[2]) + yesOn(4));
  // The picture is as before the second point, its mark and line gone.
  EXPECT_FALSE(session.picture(0).empty());
  EXPECT_TRUE(session.picture(0) == session.picture(1));
  EXPECT_TRUE(sectionIsFace(run, face));
}

TEST(Erzeugen, AnOldCutCancelledAtOnceIsDrawnAgain) {
  Session session(true);
  const ProgramRun& run = session.start(
      false, session.snapshot(0) + "key E\nkey Esc\n" + session.snapshot(1) + "key L\nkey n\n");
  EXPECT_FALSE(session.picture(0).empty());
  EXPECT_TRUE(session.picture(0) == session.picture(1));
  EXPECT_EQ(countWith(run, "\"Schnitt löschen?\""), 1);
}

TEST(Erzeugen, AnOldCutIsGoneOnceThreePointsAreRefused) {
  const std::vector<Vertex> face = turnedCube().frontFace();
  Session session(true);
  const ProgramRun& run =
      session.start(true, erzeugen + click(face[0]) + click(face[1]) + click(face[2]) + noOn(4) +
                              "click 1 0 0 right\n" + loeschen);
  EXPECT_EQ(countWith(run, "\"Wähle 3 Punkte\""), 2);
  EXPECT_EQ(countWith(run, "\"Schnitt löschen?\""), 0);
}

TEST(Loeschen, AsksOnlyWithACutAndRemovesItOnYes) {
  Session none(false);
  const ProgramRun& noCut = none.start(false, none.snapshot(0) + "key L\n" + none.snapshot(1));
  EXPECT_EQ(countWith(noCut, "\"Schnitt löschen?\""), 0);
  EXPECT_TRUE(none.picture(0) == none.picture(1));

  Session cut(true);
  const ProgramRun& run = cut.start(false, cut.snapshot(0) + "key L\nkey n\n" + cut.snapshot(1) +
                                               "key L\nkey j\n" + cut.snapshot(2) + "key L\n");
  // "Nein" keeps cut and picture; "Ja" leaves the solid alone, and nothing to delete.
  EXPECT_EQ(countWith(run, "\"Schnitt löschen?\""), 2);
  EXPECT_FALSE(cut.picture(0).empty());
  EXPECT_TRUE(cut.picture(0) == cut.picture(1));
  EXPECT_TRUE(cut.picture(2) == none.picture(0));
}

namespace {

// A click on a digit of the division bar: its text starts at (-0.7, -1) in cells of 8 by
// 16 pixels, the digits after the 34 characters of "Anzahl Teilpunkte auf den Kanten: ".
std::string clickDigit(int k) {
  const double x = -0.7 + (34 + 2 * k + 0.5) * 8 / pixelsX;
  const double y = -1.0 + 8 / pixelsY;
  std::ostringstream line;
  line << "click 1 " << x << ' ' << y << "\n";
  return line.str();
}

// Within a pixel: a click is taken at the centre of its pixel.
bool hasCorner(const std::vector<Point2>& corners, const Vertex& v) {
  const Point2 p = TurnedCube::picture(v);
  return std::any_of(corners.begin(), corners.end(), [&](const Point2& c) {
    return std::abs(c.x - p.x) < 4e-3 && std::abs(c.y - p.y) < 4e-3;
  });
}

}  // namespace

TEST(Erzeugen, DivisionDigitsMakeAPointOnAnEdgeSnapToTheirDivisionPoints) {
  const TurnedCube& cube = turnedCube();
  const std::vector<Vertex> face = cube.frontFace();
  const auto corner = [&](int i) { return face[static_cast<std::size_t>(i % 4)]; };
  // The edge from the face's first corner lies on the outline; the edge from its corner
  // nearest to the eye lies between two faces in front.
  const int nearest = static_cast<int>(
      std::max_element(face.begin(), face.end(),
                       [](const Vertex& p, const Vertex& q) { return p.z < q.z; }) -
      face.begin());
  struct Row {
    const char* name;
    int first;           // the edge from this corner of the face to the next
    std::string digits;  // clicks on the bar before the first point
    double clickedAt;    // where along the edge
    double cornerAt;     // where the section's corner on that edge is
  };
  const Row rows[] = {
      {"no division points", 0, "", 0.27, 0.27},
      {"digit 3: the quarter", 0, clickDigit(3), 0.27, 0.25},
      {"digits 2 and 1: the half", 0, clickDigit(2) + clickDigit(1), 0.47, 0.5},
      {"digits 2 and 1: the third", 0, clickDigit(2) + clickDigit(1), 0.37, 1.0 / 3},
      {"digit 0 switches them off", 0, clickDigit(3) + clickDigit(0), 0.27, 0.27},
      {"an inner edge, digit 3", nearest, clickDigit(3), 0.27, 0.25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Vertex from = corner(row.first), to = corner(row.first + 1);
    Session session(false);
    const ProgramRun& run =
        session.start(true, erzeugen + row.digits + click(between(from, to, row.clickedAt)) +
                                click(corner(row.first + 3)) + click(cube.farCorner()) + yesOn(4));
    const std::vector<Point2> corners = sectionCorners(run);
    EXPECT_TRUE(hasCorner(corners, between(from, to, row.cornerAt)));
    EXPECT_TRUE(hasCorner(corners, corner(row.first + 3)));
  }
}

TEST(Erzeugen, PointsInsideFacesWithKantenOff) {
  const std::vector<Vertex> f = turnedCube().frontFace();
  const auto inside = [&](int i) {
    const Vertex& p = f[static_cast<std::size_t>(i % 4)];
    const Vertex& q = f[static_cast<std::size_t>((i + 1) % 4)];
    const Vertex& r = f[static_cast<std::size_t>((i + 2) % 4)];
    return click(point(0.6 * p.x + 0.2 * q.x + 0.2 * r.x, 0.6 * p.y + 0.2 * q.y + 0.2 * r.y,
                       0.6 * p.z + 0.2 * q.z + 0.2 * r.z));
  };
  std::string kantenOff = menuWithNames;
  kantenOff.replace(kantenOff.find("Kanten1"), 7, "Kanten0");
  std::string massiv = kantenOff;
  massiv.replace(massiv.find("Massiv0"), 7, "Massiv1");

  // Massiv: only the front face can be meant, and no question is asked.
  Session solid(false, massiv);
  const ProgramRun& run =
      solid.start(true, erzeugen + inside(0) + inside(1) + inside(2) + yesOn(4));
  EXPECT_EQ(countWith(run, "Diese Fläche?"), 0);
  EXPECT_TRUE(sectionIsFace(run, f));

  // Transparent: the face in front and the one behind compete, and the user is asked.
  Session transparent(false, kantenOff);
  const ProgramRun& asked =
      transparent.start(true, erzeugen + inside(0) + yesOn(6) + "click 1 0 0 right\n");
  EXPECT_GE(countWith(asked, "Diese Fläche?"), 1);
}

TEST(Erzeugen, CornersOfACubeSeenStraightOnWhereItsSideFacesAreEdgeOn) {
  // The sample cube as loaded: corners at +-1.25, front and back corners seen at the
  // same place, the four side faces edge-on. A corner still names a corner of the cube.
  ScratchDir dir("straight");
  fs::copy_file(fs::path(VISTRANO_UPRIGHT) / "cube.fig", dir.path / "cube.fig");
  const double x = viewScale * 1.25, y = viewScale * pictureShape * 1.25;
  std::ostringstream corners;
  corners << "click 1 " << -x << ' ' << -y << "\nclick 1 " << x << ' ' << -y << "\nclick 1 " << x
          << ' ' << y << "\n";
  ProgramSetup setup;
  setup.workDir = dir.path;
  setup.script = "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\nclick 3 0 0\n" + erzeugen +
                 corners.str() + yesOn(4);
  const ProgramRun run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(countWith(run, "keinen Schnitt,"), 0);
  EXPECT_EQ(countWith(run, "\"Diesen Schnitt?\""), 1);
}

TEST(Erzeugen, ACornerInFrontOfAnotherAsksAboutTheFrontCornerFirst) {
  // The cube seen along a body diagonal: its nearest and farthest corners are both seen
  // at the centre of the picture, inner corners of the three front and the three back
  // faces.
  Solid read;
  ASSERT_TRUE(readFigFile(fs::path(VISTRANO_UPRIGHT) / "cube.fig", read, 0.05, {}));
  const Solid turnedCube = turned(read, std::acos(-1.0) / 4, -std::atan(1 / std::sqrt(2.0)));
  const Vertex nearest =
      *std::max_element(turnedCube.vertices.begin(), turnedCube.vertices.end(),
                        [](const Vertex& p, const Vertex& q) { return p.z < q.z; });
  ASSERT_NEAR(nearest.x, 0, 1e-9);
  ASSERT_NEAR(nearest.y, 0, 1e-9);
  // The corners of a front face, from the nearest corner on.
  const Face& front = *std::find_if(turnedCube.faces.begin(), turnedCube.faces.end(),
                                    [](const Face& f) { return f.c > 0; });
  std::vector<Vertex> corners = faceCorners(turnedCube, front);
  std::rotate(corners.begin(),
              std::find_if(corners.begin(), corners.end(),
                           [&](const Vertex& v) { return v.z == nearest.z; }),
              corners.end());
  struct Row {
    const char* name;
    std::string answers;
    int questions;
    bool nearestChosen;
  };
  const Row rows[] = {
      {"yes to the first question", yesOn(6), 1, true},
      {"no, then yes to the second", noOn(6) + yesOn(6), 2, false},
  };
  // Whichever faces come first in the file, the corner in front is asked about first.
  for (const bool frontFacesFirst : {false, true}) {
    SCOPED_TRACE(frontFacesFirst ? "front faces first" : "back faces first");
    Solid cube = turnedCube;
    std::stable_partition(cube.faces.begin(), cube.faces.end(),
                          [&](const Face& f) { return (f.c > 0) == frontFacesFirst; });
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      Session session(cube);
      const ProgramRun& run =
          session.start(true, erzeugen + "click 1 0 0\n" + row.answers + click(corners[1]) +
                                  click(corners[3]) + yesOn(4));
      EXPECT_EQ(countWith(run, "\"Dieser Punkt? \""), row.questions);
      // Through the nearest corner and two next to it the cut is their face.
      EXPECT_EQ(sectionIsFace(run, corners), row.nearestChosen);
    }
  }
}

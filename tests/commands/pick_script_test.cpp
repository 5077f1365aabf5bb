// Points picked on turned solids as the user picks them: the real program run headless,
// corners and division points clicked where they are drawn, each cut saved with the
// work and its plane read back from the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/fig_file.h"
#include "model/work_file.h"
#include "program_session.h"
#include "sample_files.h"
#include "screen_layout.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

// The picture of the default (vga) screen: scale, shape, eye distance and half the eye
// separation of the stereo images.
constexpr double viewScale = 0.4;
const double pictureShape = pictureShapeOn(vgaAspect());
constexpr double eyeDistance = 16;
const double eyeOffset = static_cast<double>(0.2f);

enum class Projection { parallel, central, firstImage, secondImage };

struct Point2 {
  double x = 0, y = 0;
};

// Where the program draws the point in the image that is clicked.
Point2 pictureOf(const Vertex& v, Projection projection) {
  if (projection == Projection::parallel) return {viewScale * v.x, viewScale * pictureShape * v.y};
  const double f = eyeDistance / (eyeDistance - v.z);
  const double e = projection == Projection::firstImage    ? eyeOffset
                   : projection == Projection::secondImage ? -eyeOffset
                                                           : 0;
  return {viewScale * (f * (v.x - e) + e), viewScale * pictureShape * f * v.y};
}

std::string click(Point2 p) {
  std::ostringstream line;
  line.precision(10);
  line << "click 1 " << p.x << ' ' << p.y << "\n";
  return line.str();
}

std::string menuFor(Projection projection) {
  const char* view = projection == Projection::parallel  ? "Parallel1 Zentral0 Stereo0"
                     : projection == Projection::central ? "Parallel0 Zentral1 Stereo0"
                                                         : "Parallel0 Zentral0 Stereo1";
  return std::string(
             "Körper Laden Speichern Drucken Beenden .\n"
             "Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen\n"
             "Ansicht Größe Drehen ") +
         view +
         " Körpernetz\n"
         "Extras Undo Schraffur0 Kanten1 Senkrecht0 Massiv0 Namen0\n"
         "Info Info Kopieren .\n";
}

Vertex between(const Vertex& p, const Vertex& q, double t) {
  return point(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z));
}

// One run on a solid stored as saved work: cuts made by clicks, each saved as cutN.p.
struct PickSession {
  explicit PickSession(const Solid& solid, Projection p) : projection(p) {
    program.write("menu.txt", menuFor(projection));
    program.writeWork("solid.p", solid, std::nullopt);
  }
  ProgramSession program;
  Projection projection;
  std::string script;
  int cuts = 0;

  // Erzeugen by three clicks (after the given clicks on the division bar), the cut
  // accepted, then Körper > Speichern under a new name with the cut.
  void cutThrough(const std::vector<Point2>& clicks, const std::string& before = "") {
    script += "click 8 0 0\n" + before;
    for (const Point2& p : clicks) script += click(p);
    script += "click 20 -1.0 4.2\n";
    script += "click 2 0 0\nclick 8 0 0\nclick 20 0.2 3.2\n";
    script += "type cut" + std::to_string(++cuts) + "\nkey Return\nclick 20 -1.0 2.2\n";
    script += "click 3 0 0\n";
  }
  ProgramRun run() { return program.start(true, script); }
  // The plane of the saved cut number n: how far the points lie from it at most; a cut
  // that was not saved counts as infinitely far.
  double offPlane(int n, const std::vector<Vertex>& points) const {
    Solid solid, section;
    if (!readWorkFile(program.dir / ("cut" + std::to_string(n) + ".p"), solid, section) ||
        section.faces.size() != 1) {
      return INFINITY;
    }
    const Face& plane = section.faces.front();
    double worst = 0;
    for (const Vertex& v : points) {
      worst = std::max(worst, std::abs(plane.a * v.x + plane.b * v.y + plane.c * v.z - plane.d));
    }
    return worst;
  }
};

// The six decimals of the saved corners and plane leave less than this.
constexpr double exact = 2e-5;

Solid solidOf(const fs::path& file) {
  Solid solid;
  EXPECT_TRUE(readFigFile(file, solid, 0.05, {})) << file;
  return solid;
}

// The sample cube with its faces along the axes.
Solid uprightCube() {
  return solidOf(fs::path(VISTRANO_UPRIGHT) / "cube.fig");
}

// Every sample solid shipped with the program.
std::vector<fs::path> sampleSolids() {
  return sampleSolidFiles(VISTRANO_FIGURES);
}

// Every corner of the triple stands apart from every other drawn corner, in both stereo
// images: a click at its picture can only mean it.
bool standsApart(const Solid& solid, std::size_t corner, Projection projection) {
  const Point2 at = pictureOf(solid.vertices[corner], projection);
  std::vector<Projection> images{projection};
  if (projection == Projection::firstImage) images.push_back(Projection::secondImage);
  if (projection == Projection::secondImage) images.push_back(Projection::firstImage);
  for (std::size_t v = 0; v < solid.vertices.size(); ++v) {
    for (const Projection image : images) {
      if (v == corner && image == projection) continue;
      const Point2 other = pictureOf(solid.vertices[v], image);
      if (v != corner && std::hypot(other.x - at.x, other.y - at.y) < 0.02) return false;
    }
  }
  return true;
}

// The corners of the solid that stand apart in the picture.
std::vector<std::size_t> cornersApart(const Solid& solid, Projection projection) {
  std::vector<std::size_t> apart;
  for (std::size_t v = 0; v < solid.vertices.size(); ++v)
    if (standsApart(solid, v, projection)) apart.push_back(v);
  return apart;
}

// Three corners far enough apart in space that no tolerance takes them for one line or
// for one point.
bool wellSpread(const Vertex& p, const Vertex& q, const Vertex& r) {
  const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
  const double vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
  const double area = std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
  const double longest = std::max({std::hypot(ux, uy, uz), std::hypot(vx, vy, vz),
                                   std::hypot(r.x - q.x, r.y - q.y, r.z - q.z)});
  return area / longest > 0.3;
}

// Random turns of every sample solid; three random corners clicked where they are drawn,
// four cuts a run: each saved plane holds exactly the three corners.
void cornersOfRandomTurnsGiveTheirPlane(Projection projection, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> angle(-3.2, 3.2);
  for (const fs::path& file : sampleSolids()) {
    SCOPED_TRACE(file.filename().string());
    const Solid upright = solidOf(file);
    Solid solid;
    std::vector<std::size_t> apart;
    // A turn that shows at least a few corners apart from the others.
    const std::size_t few = std::min<std::size_t>(6, upright.vertices.size());
    for (int tries = 0; tries < 20 && apart.size() < few; ++tries) {
      solid = turned(upright, angle(random), angle(random));
      apart = cornersApart(solid, projection);
    }
    ASSERT_GE(apart.size(), few);
    PickSession session(solid, projection);
    std::vector<std::vector<Vertex>> triples;
    for (int tries = 0; tries < 1000 && triples.size() < 4; ++tries) {
      std::ranges::shuffle(apart, random);
      const Vertex &p = solid.vertices[apart[0]], &q = solid.vertices[apart[1]],
                   &r = solid.vertices[apart[2]];
      if (!wellSpread(p, q, r)) continue;
      triples.push_back({p, q, r});
      session.cutThrough(
          {pictureOf(p, projection), pictureOf(q, projection), pictureOf(r, projection)});
    }
    ASSERT_EQ(triples.size(), 4u);
    session.run();
    for (std::size_t n = 0; n < triples.size(); ++n) {
      SCOPED_TRACE(n + 1);
      EXPECT_LT(session.offPlane(static_cast<int>(n) + 1, triples[n]), exact);
    }
  }
}

}  // namespace

TEST(PickScript, CornersOfRandomTurnsInParallelProjection) {
  cornersOfRandomTurnsGiveTheirPlane(Projection::parallel, 13);
}

TEST(PickScript, CornersOfRandomTurnsInCentralProjection) {
  cornersOfRandomTurnsGiveTheirPlane(Projection::central, 17);
}

TEST(PickScript, CornersOfRandomTurnsInEitherStereoImage) {
  cornersOfRandomTurnsGiveTheirPlane(Projection::firstImage, 19);
  cornersOfRandomTurnsGiveTheirPlane(Projection::secondImage, 23);
}

TEST(PickScript, CornersOfACubeSeenAlmostEdgeOnFromTheSide) {
  // Turned a little about x and half a radian about y: thin slivers of the faces seen
  // nearly edge-on pass close by the corners.
  const Solid solid = turned(uprightCube(), 0.02, 0.5);
  const std::vector<Vertex> corners{solid.vertices[0], solid.vertices[4], solid.vertices[6]};
  PickSession session(solid, Projection::parallel);
  std::vector<Point2> clicks;
  for (const Vertex& v : corners) clicks.push_back(pictureOf(v, Projection::parallel));
  session.cutThrough(clicks);
  session.run();
  EXPECT_LT(session.offPlane(1, corners), exact);
}

// The digit 1 of the division bar: its text starts at (-0.7, -1) in cells of 8 by 16
// pixels, the digits after the 34 characters of "Anzahl Teilpunkte auf den Kanten: ".
std::string clickOnDigit(int k) {
  const double pixelsX = 639 * (0.8 - 2.0 / 640) / 2;
  std::ostringstream line;
  line << "click 1 " << -0.7 + (34 + 2 * k + 0.5) * 8 / pixelsX << " -0.98\n";
  return line.str();
}

TEST(PickScript, ActiveDivisionDigitsAreShownInInverseVideo) {
  PickSession session(turned(uprightCube(), 0.5, 0.7), Projection::parallel);
  session.script = "click 8 0 0\n" + clickOnDigit(3) + clickOnDigit(5) + "click 1 0.9 0.9 right\n";
  const ProgramRun run = session.run();
  // Digits in colour 0 stand inverse: 0 at first, then 3 and 5, while 0 is written plain.
  const auto written = [&](int colour, char digit) {
    std::string end = " ";
    end += std::to_string(colour);
    end += " \"";
    end += digit;
    end += '"';
    return std::ranges::count_if(run.trace, [&](const std::string& line) {
      return line.starts_with("text 1 ") && line.ends_with(end);
    });
  };
  EXPECT_EQ(written(0, '0'), 1);
  EXPECT_EQ(written(2, '0'), 1);
  EXPECT_EQ(written(0, '3'), 1);
  EXPECT_EQ(written(0, '5'), 1);
}

TEST(PickScript, MidpointsOfEdgesInCentralProjectionDivideTheEdgesInSpace) {
  // The three edges at the corner nearest to the eye, their midpoints clicked where the
  // division marks of digit 1 show them.
  const Solid solid = turned(uprightCube(), 0.5, 0.7);
  std::size_t nearest = 0;
  for (std::size_t v = 0; v < solid.vertices.size(); ++v)
    if (solid.vertices[v].z > solid.vertices[nearest].z) nearest = v;
  std::vector<Vertex> midpoints;
  std::vector<Point2> clicks;
  for (const Edge& e : solid.edges) {
    if (e.v1 != static_cast<int>(nearest) && e.v2 != static_cast<int>(nearest)) continue;
    midpoints.push_back(between(solid.vertices[static_cast<std::size_t>(e.v1)],
                                solid.vertices[static_cast<std::size_t>(e.v2)], 0.5));
    clicks.push_back(pictureOf(midpoints.back(), Projection::central));
  }
  ASSERT_EQ(midpoints.size(), 3u);
  PickSession session(solid, Projection::central);
  session.cutThrough(clicks, clickOnDigit(1));
  session.run();
  EXPECT_LT(session.offPlane(1, midpoints), exact);
}

// A loaded cube with its stored cut as the user sees it: the real program run headless,
// options set by menu.txt, Körper > Laden with the cut, and a snapshot of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/plane.h"
#include "model/fig_file.h"
#include "platform/framebuffer.h"
#include "program_session.h"
#include "screen_layout.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

const Rgb blue{0, 0, 255}, orange{255, 102, 0}, green{0, 255, 0};

struct Screen : Snapshot {
  // Pixels of the colour inside the picture frame, away from the menu column and bar.
  int inPicture(Rgb colour) const {
    const std::vector<Rgb> inside = pictureArea(*this);
    return static_cast<int>(std::ranges::count(inside, colour));
  }
};

// menu.txt with the built-in texts and the given marks (1 on, 0 off).
std::string menuFile(int central, int stereo, int hatch, int massiv, int names) {
  auto mark = [](int on) { return on == 1 ? "1" : "0"; };
  return std::string("Körper Laden Speichern Drucken Beenden .\n") +
         "Schnitt Löschen Erzeugen Bewegen Schar Form Ausführen\n" +
         "Ansicht Größe Drehen Parallel" + mark(1 - central) + " Zentral" +
         mark(central == 1 && stereo == 0 ? 1 : 0) + " Stereo" + mark(stereo) + " Körpernetz\n" +
         "Extras Undo Schraffur" + mark(hatch) + " Kanten1 Senkrecht0 Massiv" + mark(massiv) +
         " Namen" + mark(names) + "\n" + "Info Info Kopieren .\n";
}

// The sample cube, turned so that three faces look away, with a cut through it.
void writeCutCube(ProgramSession& session, const std::string& fileName) {
  Solid cube;
  ASSERT_TRUE(readFigFile(std::filesystem::path(VISTRANO_UPRIGHT) / "cube.fig", cube, 0.05, {}));
  Face cut{0.3, 0.2, 0.9, 0.3, {}};
  normalizePlane(cut);
  session.writeWork(fileName, turned(cube, 0.5, 0.7), cut);
}

struct Shown {
  Screen screen;
  ProgramRun run;
};

Shown runWith(int central, int stereo, int hatch, int massiv, int names) {
  ProgramSession session;
  session.write("menu.txt", menuFile(central, stereo, hatch, massiv, names));
  writeCutCube(session, "wuerfel.p");
  Shown shown;
  shown.run = session.start(loadFirstFile(false, true) + snapshot("scene"));
  shown.screen = {readSnapshot(session.dir / "scene.png")};
  EXPECT_FALSE(shown.screen.pixels.empty());
  return shown;
}

// Whether a letter was written in the picture area in the colour.
bool letterShown(const ProgramRun& run, int colour, char letter) {
  std::string end = " ";
  end += std::to_string(colour);
  end += " \"";
  end += letter;
  end += '"';
  for (const std::string& line : run.trace) {
    if (line.starts_with("text 1 ") && line.ends_with(end)) return true;
  }
  return false;
}

}  // namespace

TEST(SceneScript, ALoadedCubeWithItsCutInEachProjection) {
  const Shown parallel = runWith(0, 0, 0, 0, 1);
  const Shown hatched = runWith(0, 0, 1, 0, 0);
  const Shown central = runWith(1, 0, 0, 0, 0);
  const Shown massiv = runWith(1, 0, 0, 1, 0);
  const Shown stereo = runWith(1, 1, 1, 0, 1);

  // The solid in the ink colour, the section's sides in orange, the letters from A for
  // the cube's corners and from I for the section's.
  EXPECT_GT(parallel.screen.inPicture(blue), 1500);
  EXPECT_GT(parallel.screen.inPicture(orange), 300);
  EXPECT_TRUE(letterShown(parallel.run, 2, 'A') && letterShown(parallel.run, 2, 'I'));
  // Hatching fills the section; without Namen there are no letters.
  EXPECT_GT(hatched.screen.inPicture(orange), 5 * parallel.screen.inPicture(orange));
  EXPECT_FALSE(letterShown(hatched.run, 2, 'A'));
  // Massiv leaves out the dashed hidden edges and the dotted hidden sides.
  EXPECT_LT(massiv.screen.inPicture(blue), central.screen.inPicture(blue));
  EXPECT_LT(massiv.screen.inPicture(orange), central.screen.inPicture(orange));
  // Stereo: two images in orange and green, no ink colour, no hatching, letters twice.
  EXPECT_EQ(stereo.screen.inPicture(blue), 0);
  EXPECT_GT(stereo.screen.inPicture(green), 1500);
  EXPECT_LT(stereo.screen.inPicture(orange), hatched.screen.inPicture(orange) / 2);
  EXPECT_TRUE(letterShown(stereo.run, 3, 'A') && letterShown(stereo.run, 5, 'A'));
}

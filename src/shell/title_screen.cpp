#include "shell/title_screen.h"

#include <array>
#include <string>

#include "dialogs/prompt_dialogs.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

constexpr Gpoint requestPoint{0.97, 0.01};

// The texts of the title box, each with its distance below the one before, in units u
// (the first one's distance is from the box's reference point).
struct TitleLine {
  double step;
  const char* text;
};
constexpr std::array<TitleLine, 10> titleLines{{
    {-3, "Z I D A V E V E"},
    {1.5, "(Deutsche Version von Vistrano 2.0, September 1994)"},
    {2, "- Ein Computerwerkzeug für die Raumgeometrie -"},
    {2, "Programm und Gestaltung:"},
    {1.5, "die Vistrano-Entwickler"},
    {2, "Ein Begleitbuch gibt es nicht; zur Bedienung:"},
    {1.5, "der Text unter Info (Datei info.txt)"},
    {1, "und die Datei README des Programms"},
    {3, "Rechte: die Vistrano-Entwickler"},
    {2, "Freie Software unter der MIT-Lizenz"},
}};

void text(const Gpoint& at, const char* utf8) {
  gtext(at, cp437(utf8));
}

void fillHollow(const std::array<Gpoint, 4>& corners, int colour) {
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(corners);
}

// The height of a "J" in the kernel's initial character height: the unit of the layout.
double sizeUnit(double h) {
  Gextent extent;
  ginqtextextent(screenWs, {0.03, 0.92 * h}, "J", &extent);
  return extent.corners[3].y - extent.corners[0].y;
}

void drawTitleBox(const Program& program, double h, double u) {
  Gextent extent;
  ginqtextextent(screenWs, {0.5, 0.5 * h + 4 * u},
                 cp437("     - Ein Computerwerkzeug für die Raumgeometrie -     "), &extent);
  const double left = extent.corners[0].x;
  const double right = extent.corners[1].x;
  const double bottom = extent.corners[0].y - 8.8 * u;
  const double top = extent.corners[3].y + 3.5 * u;
  fillHollow({{{left, bottom}, {right, bottom}, {right, top}, {left, top}}},
             program.layout.frameColour);
  double y = 0.5 * h + 4 * u;
  for (const TitleLine& line : titleLines) {
    y -= line.step * u;
    text({0.5, y}, line.text);
  }
}

}  // namespace

void showTitleScreen(Program& program) {
  const double h = program.layout.screenAspect;
  gselnormtran(unitTransformation);
  gsettextalign({GAH_LEFT, GAV_BOTTOM});
  gsettextcolour(program.layout.inkColour);
  gsetfillcolour(program.layout.frameColour);
  const double u = sizeUnit(h);
  gsetcharheight(u);
  fillHollow({{{0.01, u}, {0.01, h - 0.5 * u}, {1 - 0.5 * u, h - 0.5 * u}, {1 - 0.5 * u, u}}},
             program.layout.frameColour);

  gsettextalign({GAH_CENTRE, GAV_HALF});
  text({0.5, 0.92 * h}, "Vistrano - Software für den Geometrieunterricht");
  text({0.5, 0.92 * h - 1.5 * u}, "Herausgegeben von den Vistrano-Entwicklern");
  gsettextalign({GAH_RIGHT, GAV_BOTTOM});
  text(requestPoint, " Bitte eine Taste drücken... ");
  gsettextalign({GAH_CENTRE, GAV_HALF});
  drawTitleBox(program, h, u);

  // A blinking cursor behind the request text until a key comes (Alt-P works here too).
  gsettextalign({GAH_RIGHT, GAV_BOTTOM});
  blinkUntilKey(program, requestPoint);
  gsettextalign({GAH_CENTRE, GAV_HALF});
  gclearws(screenWs, GALWAYS);
  program.prompt.mousePresent = mouseReset(program.platform) != 0;
}

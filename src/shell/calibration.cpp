#include "shell/calibration.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>

#include "files/failure_text.h"
#include "gks/gks.h"
#include "platform/platform.h"
#include "platform/screen_size_file.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "text/decimal_text.h"

namespace {

// Lines of the closing screen, 0.06 (1.5 character heights) apart.
constexpr double firstLine = 0.7, secondLine = 0.64, noticeLines[] = {0.52, 0.46, 0.40};
constexpr double failureKeyLine = 0.58, savedKeyLine = 0.28;
constexpr int answerLength = 5;

// Double-headed arrows from edge to edge: the lengths the user measures.
void drawArrows(int ink) {
  gsetlineindex(lineBundle::standard);
  gsetlinetype(1);
  gsetlinewidth(1.0);
  gsetlinecolour(ink);
  const Gpoint vertical[] = {{0.17, 0.1}, {0.2, 0},    {0.23, 0.1}, {0.2, 0},
                             {0.2, 1},    {0.17, 0.9}, {0.2, 1},    {0.23, 0.9}};
  const Gpoint horizontal[] = {{0.1, 0.17}, {0, 0.2},    {0.1, 0.23}, {0, 0.2},
                               {1, 0.2},    {0.9, 0.17}, {1, 0.2},    {0.9, 0.23}};
  gpolyline(vertical);
  gpolyline(horizontal);
}

// The text extent of six blanks at the point, in device coordinates.
Glimit inputField(Gpoint at, const CalibrationScreen& screen) {
  Gextent extent;
  ginqtextextent(screenWs, at, "      ", &extent);
  const auto [left, right] = std::minmax(
      {extent.corners[0].x, extent.corners[1].x, extent.corners[2].x, extent.corners[3].x});
  const auto [bottom, top] = std::minmax(
      {extent.corners[0].y, extent.corners[1].y, extent.corners[2].y, extent.corners[3].y});
  return Glimit{left * screen.displaySizeX, right * screen.displaySizeX,
                bottom * screen.displaySizeY, top * screen.displaySizeY};
}

// Asks one measure with the question ending at the point and the answer after it; the
// current value in millimetres is the initial text. nullopt when cancelled.
std::optional<std::string> askMillimetres(std::string_view question, Gpoint at, double metres,
                                          const CalibrationScreen& screen) {
  gsettextalign({GAH_RIGHT, GAV_HALF});
  gtext(at, question);
  gsettextalign({GAH_LEFT, GAV_HALF});
  const std::string initial = fixedDecimals(metres * 1000, 0);
  ginitstring(screenWs, stringDevice, initial, 1, inputField(at, screen),
              Gstringrec{answerLength, static_cast<int>(initial.size()) + 1});
  Gqstring answer;
  greqstring(screenWs, stringDevice, &answer);
  if (answer.status != GOK) return std::nullopt;
  return answer.text;
}

void waitForKey(Platform& platform, double y) {
  gtext({0, y}, "Tik een toets...");
  takeKey(platform);
}

// A text followed, at its concatenation point, by the answer as typed.
void showMeasure(std::string_view label, const std::string& answer, double y) {
  gtext({0, y}, label);
  Gextent extent;
  ginqtextextent(screenWs, {0, y}, label, &extent);
  gtext(extent.concat, answer);
}

}  // namespace

std::optional<int> leadingInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
  if (at < text.size() && text[at] == '+') {
    ++at;
    if (at < text.size() && text[at] == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

bool calibrateScreen(Platform& platform, const CalibrationScreen& screen,
                     const std::filesystem::path& folder) {
  // The whole screen, in the picture's transformation until the layout sets it.
  gsetwindow(pictureView, {0, 1, 0, 1});
  gsetviewport(pictureView, {0, 1, 0, screen.screenAspect});
  gselnormtran(pictureView);
  gsettextcolour(screen.inkColour);
  drawArrows(screen.inkColour);
  gsetcharheight(0.04);

  const auto heightText =
      askMillimetres("toets hoogte in (mm): ", {0.5, 0.8}, screen.displaySizeY, screen);
  if (!heightText) return false;
  gtext({0.5, 0.8}, *heightText);
  const auto height = leadingInteger(*heightText);
  if (!height) return false;
  const auto widthText =
      askMillimetres("toets breedte in (mm): ", {0.5, 0.25}, screen.displaySizeX, screen);
  if (!widthText) return false;
  const auto width = leadingInteger(*widthText);
  if (!width) return false;

  gclearws(screenWs, GALWAYS);
  gsettextalign({GAH_LEFT, GAV_BASE});
  // Saved before the confirmation is shown, so a file that cannot be written is reported
  // as a failure instead of being claimed as stored.
  int error = 0;
  const bool saved = *width != 0 && *height != 0 &&
                     writeScreenSize(folder, ScreenSize{*width * 0.001, *height * 0.001}, &error);
  if (error != 0)
    std::fprintf(stderr, "vistrano: scherm.afm: %s\n", writeFailureText(error).c_str());
  if (!saved) {
    gtext({0, firstLine}, "Het is mis gegaan.");
    waitForKey(platform, failureKeyLine);
    return false;
  }
  showMeasure("De hoogte is (in mm): ", *heightText, firstLine);
  showMeasure("De breedte is (in mm): ", *widthText, secondLine);
  gtext({0, noticeLines[0]}, "Deze worden nu bewaard in de file: SCHERM.AFM");
  gtext({0, noticeLines[1]}, "De volgende keer dat Vistrano gestart wordt, worden de waarden");
  gtext({0, noticeLines[2]},
        "die in deze file staan gebruikt voor het schalen van de schermmaten.");
  waitForKey(platform, savedKeyLine);
  return true;
}

/*
 * Writes a turned cube as cube.p, runs a script on it and gathers what the run left into a
 * Session: the trace, the snapshot pixels and the saved files. The prompt and entry readers then
 * pick texts out of the trace by the fixed beginnings of its lines. Since runSession writes the
 * same cube and plane that sessionCube and sessionCut return, a test can work out a model point
 * itself and click on it.
 */
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "geometry/plane.h"
#include "model/fig_file.h"
#include "screen_layout.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> textsWithPrefix(const ProgramRun& run, const std::string& prefix) {
  std::vector<std::string> texts;
  for (const std::string& line : run.trace) {
    if (line.starts_with(prefix) && line.ends_with("\"")) {
      texts.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    }
  }
  return texts;
}

}  // namespace

// The sample cube turned so that three faces look away.
Solid sessionCube() {
  Solid cube;
  EXPECT_TRUE(readFigFile(fs::path(VISTRANO_UPRIGHT) / "cube.fig", cube, 0.05, {}));
  return turned(cube, 0.5, 0.7);
}

Face sessionCut() {
  Face plane{0.3, 0.2, 0.9, 0.3, {}};
  normalizePlane(plane);
  return plane;
}

std::string clickOnModel(const Vertex& v, const char* button) {
  constexpr double viewScale = 0.4;
  const double pictureShape = pictureShapeOn(vgaAspect());
  std::ostringstream line;
  line << "click 1 " << viewScale * v.x << ' ' << viewScale * pictureShape * v.y << button << "\n";
  return line.str();
}

int differingPixels(const Picture& p, const Picture& q) {
  int count = 0;
  // Stops at the end of the shorter picture, so pixels that only one of them has are not counted.
  for (std::size_t i = 0; i < p.pixels.size() && i < q.pixels.size(); ++i) {
    if (!(p.pixels[i] == q.pixels[i])) ++count;
  }
  return count;
}

int Picture::count(Rgb colour) const {
  return static_cast<int>(std::ranges::count(pixels, colour));
}

std::vector<std::string> Session::promptTextsFrom(const std::string& mark) const {
  std::vector<std::string> texts;
  const auto from = std::ranges::find_if(
      run.trace, [&](const std::string& line) { return line.find(mark) != std::string::npos; });
  // When no line holds the mark, from is already the end and the result is empty.
  for (auto at = from; at != run.trace.end(); ++at) {
    const std::string& line = *at;
    if (!line.starts_with("text 20 -1.8 ")) continue;
    const std::size_t quote = line.find('"');
    // The field just before the quote is the colour; lines with another colour than 2 are passed
    // over.
    if (line.compare(quote - 2, 2, "2 ") != 0) continue;
    const std::string text = line.substr(quote + 1, line.size() - quote - 2);
    if (text != " ") texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> Session::entryTexts(int entry) const {
  // Entry 3 is traced as text 9, so its lines begin with "text 9 -0.7 0 2" and the quote.
  return textsWithPrefix(run, "text " + std::to_string(entry + 6) + " -0.7 0 2 \"");
}

Session runSession(const std::string& script, bool withCut) {
  ProgramSession program;
  program.writeWork("cube.p", sessionCube(), withCut ? std::optional(sessionCut()) : std::nullopt);
  Session session{program.start(script), {}, {}};
  for (auto& [name, pixels] : program.picturesByName()) session.shots[name] = {std::move(pixels)};
  // cube.p was put there by this function, so it is left out even if the script saves over it.
  for (const fs::directory_entry& file : fs::directory_iterator(program.dir)) {
    const std::string name = file.path().filename().string();
    const fs::path ext = file.path().extension();
    if ((ext == ".p" || ext == ".csv") && name != "cube.p")
      session.files[name] = program.textOf(name);
  }
  return session;
}

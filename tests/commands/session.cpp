#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "geometry/plane.h"
#include "model/fig_file.h"
#include "model/work_file.h"
#include "snapshot.h"
#include "test_solids.h"

namespace {

namespace fs = std::filesystem;

// The picture area: away from the menu column, the menu bar and the frame.
Picture pictureIn(const fs::path& path) {
  const Snapshot snapshot = readSnapshot(path);
  return {regionOf(snapshot, 130, 40, snapshot.width - 4, snapshot.height - 4)};
}

// The sample cube with a cut through it.
void writeCube(const fs::path& dir, bool withCut) {
  Solid section;
  section.faces.push_back(sessionCut());
  ASSERT_EQ(writeWorkFile(dir / "cube.p", sessionCube(), section, withCut), 0);
}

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
  EXPECT_EQ(readFigFile(fs::path(VISTRANO_UPRIGHT) / "cube.fig", cube, 0.05, {}), 0);
  return turned(cube, 0.5, 0.7);
}

Face sessionCut() {
  Face plane{0.3, 0.2, 0.9, 0.3, {}};
  normalizePlane(plane);
  return plane;
}

std::string clickOnModel(const Vertex& v, const char* button) {
  constexpr double viewScale = 0.4;
  const double pictureShape = 0.8 / (0.16 / 0.215 - 0.055);
  std::ostringstream line;
  line << "click 1 " << viewScale * v.x << ' ' << viewScale * pictureShape * v.y << button << "\n";
  return line.str();
}

int differingPixels(const Picture& p, const Picture& q) {
  int count = 0;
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
  for (auto at = from; at != run.trace.end(); ++at) {
    const std::string& line = *at;
    if (!line.starts_with("text 20 -1.8 ")) continue;
    const std::size_t quote = line.find('"');
    if (line.compare(quote - 2, 2, "2 ") != 0) continue;
    const std::string text = line.substr(quote + 1, line.size() - quote - 2);
    if (text != " ") texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> Session::entryTexts(int entry) const {
  return textsWithPrefix(run, "text " + std::to_string(entry + 6) + " -0.7 0 2 \"");
}

Session runSession(const std::string& script, bool withCut) {
  ProgramSetup setup;
  setup.workDir = freshDirectory("commands");
  writeCube(setup.workDir, withCut);
  setup.script = script;
  Session session;
  session.run = runProgram(setup);
  EXPECT_EQ(session.run.exitCode, 0) << session.run.err;
  for (const fs::directory_entry& file : fs::directory_iterator(setup.workDir)) {
    if (file.path().extension() == ".png") {
      session.shots[file.path().stem().string()] = pictureIn(file.path());
    }
    if (file.path().extension() == ".p" && file.path().filename() != "cube.p") {
      std::ifstream in(file.path(), std::ios::binary);
      session.files[file.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  fs::remove_all(setup.workDir);
  return session;
}

std::string snapshot(const std::string& name) {
  return "snapshot " + name + ".png\n";
}

std::string loadCube(bool mouse, bool withCut) {
  if (mouse) {
    return std::string("mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\n") +
           (withCut ? "click 20 -1 2.2\n" : "");
  }
  return std::string("mouse off\nkey Space\nkey l\nkey Return\n") + (withCut ? "key j\n" : "");
}

#include "cube_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/work_file.h"
#include "test_solids.h"

namespace fs = std::filesystem;

CubeSession::CubeSession(const std::optional<Face>& cut) : hasCut(cut.has_value()) {
  Solid section;
  if (cut) section.faces.push_back(*cut);
  EXPECT_EQ(writeWorkFile(dir.path / "cube.p", cube(), section, hasCut), 0);
  setup.workDir = dir.path;
}

const ProgramRun& CubeSession::start(bool mouse, const std::string& script) {
  const std::string load = mouse ? "mouse on\nkey Space\nclick 7 0 0\nclick 20 -1 7.25\n"
                                 : "mouse off\nkey Space\nkey l\nkey Return\n";
  const std::string keepCut = !hasCut ? "" : mouse ? "click 20 -1.0 2.2\n" : "key j\n";
  const std::string schnitt = mouse ? "click 3 0 0\n" : "key Right\n";
  setup.script = load + keepCut + schnitt + script;
  run = runProgram(setup);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run;
}

Solid CubeSession::solidIn(const std::string& fileName) const {
  Solid solid, section;
  readWorkFile(dir.path / fileName, solid, section);
  return solid;
}

std::string CubeSession::textOf(const std::string& fileName) const {
  std::ifstream in(dir.path / fileName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int CubeSession::fileCount() const {
  return static_cast<int>(
      std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()));
}

Face planeThrough(double a, double b, double c, double d) {
  const double n = std::sqrt(a * a + b * b + c * c);
  return Face{a / n, b / n, c / n, d, {}};
}

std::string saveAs(bool mouse, const std::string& name, bool withCut) {
  if (mouse) {
    return "click 2 0 0\nclick 8 0 0\nclick 20 -0.5 3.2\ntype " + name + "\nkey Return\n" +
           (withCut ? "click 20 -1.0 2.2\n" : "") + "click 3 0 0\n";
  }
  return "key k\nkey s\nkey n\ntype " + name + "\nkey Return\n" + (withCut ? "key j\n" : "") +
         "key Right\n";
}

int countWith(const ProgramRun& run, const std::string& text) {
  return static_cast<int>(traceWith(run, text).size());
}

Vertex centroidOf(const Solid& solid) {
  Vertex sum;
  for (const Vertex& v : solid.vertices) {
    sum.x += v.x;
    sum.y += v.y;
    sum.z += v.z;
  }
  const double n = static_cast<double>(solid.vertices.size());
  return point(sum.x / n, sum.y / n, sum.z / n);
}

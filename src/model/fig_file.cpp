#include "model/fig_file.h"

#include <string>

#include "model/file_io.h"
#include "model/lists.h"
#include "model/preparation.h"
#include "model/text_scan.h"

namespace {

bool scanCorners(TextScan& scan, Solid& solid) {
  int count = 0;
  if (!scanInt(scan, count) || count < 1) return false;
  for (int i = 0; i < count; ++i) {
    Vertex corner;
    if (!scanChar(scan) || !scanReal(scan, corner.x) || !scanReal(scan, corner.y) ||
        !scanReal(scan, corner.z)) {
      return false;
    }
    solid.vertices.push_back(corner);
  }
  return true;
}

// Each edge joins two different corners given by their 1-based positions.
bool scanEdges(TextScan& scan, Solid& solid) {
  const int cornerCount = countList(solid.vertices);
  int count = 0;
  if (!scanInt(scan, count) || count < 0) return false;
  for (int i = 0; i < count; ++i) {
    int first = 0, second = 0;
    if (!scanInt(scan, first) || !scanInt(scan, second) || first < 1 || first > cornerCount ||
        second < 1 || second > cornerCount || first == second) {
      return false;
    }
    solid.edges.push_back(Edge{first - 1, second - 1, EdgeKind::unclassified, 1});
  }
  return true;
}

}  // namespace

bool readFigText(std::string_view text, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter) {
  releaseSolid(workSolid);
  reportProgress(reporter, true, "Augenblick");
  TextScan scan{text};
  if (!scanCorners(scan, workSolid) || !scanEdges(scan, workSolid)) {
    releaseSolid(workSolid);
    return false;
  }
  reportProgress(reporter, false, "Augenblick");
  if (!prepareFigSolid(workSolid, snapTolerance, reporter)) {
    releaseSolid(workSolid);
    return false;
  }
  return true;
}

bool readFigFile(const std::filesystem::path& fileName, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter) {
  std::string text;
  if (!readTextFile(fileName, text)) {
    releaseSolid(workSolid);
    reportProgress(reporter, true, "Augenblick");
    return false;
  }
  return readFigText(text, workSolid, snapTolerance, reporter);
}

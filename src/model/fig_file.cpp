#include "model/fig_file.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/fault_scan.h"
#include "model/file_io.h"
#include "model/lists.h"
#include "model/preparation.h"
#include "model/text_scan.h"

namespace {

// The scan of a .fig text, noting where and why it stopped.
struct FigScan : FaultScan {
  bool count(int& value, int least, const std::string& what) {
    if (atEnd(scan)) return fail("Anzahl der " + what + " fehlt");
    const int line = nextLine(scan);
    if (!scanInt(scan, value)) return fail("Anzahl der " + what + " erwartet");
    if (value < least) return noteFault(fault, line, "Anzahl zu klein");
    return true;
  }
};

bool scanCorners(FigScan& fig, Solid& solid) {
  int count = 0;
  if (!fig.count(count, 1, "Ecken")) return false;
  for (int i = 0; i < count; ++i) {
    const std::string missing = "Ecke " + std::to_string(i + 1) + " fehlt";
    Vertex corner;
    if (!scanChar(fig.scan)) return fig.fail(missing);
    if (!fig.real(corner.x, missing) || !fig.real(corner.y, missing) ||
        !fig.real(corner.z, missing)) {
      return false;
    }
    solid.vertices.push_back(corner);
  }
  return true;
}

// Where the count of the edges should be, no number but a line like a corner's: more
// corners than the file said.
bool cornerFollows(const TextScan& scan) {
  TextScan ahead = scan;
  int count = 0;
  if (scanInt(ahead, count)) return false;
  double value = 0;
  return scanChar(ahead) && scanReal(ahead, value) && scanReal(ahead, value) &&
         scanReal(ahead, value);
}

// One corner of an edge: its 1-based position.
bool scanEnd(FigScan& fig, int cornerCount, int& end, const std::string& missing) {
  const int line = nextLine(fig.scan);
  if (!fig.integer(end, missing)) return false;
  if (end < 1 || end > cornerCount) {
    return noteFault(fig.fault, line, "keine Ecke " + std::to_string(end));
  }
  return true;
}

// Each edge joins two different corners given by their 1-based positions.
bool scanEdges(FigScan& fig, Solid& solid) {
  const int cornerCount = countList(solid.vertices);
  if (cornerFollows(fig.scan)) {
    return fig.fail("mehr als " + std::to_string(cornerCount) + " Ecken");
  }
  int count = 0;
  if (!fig.count(count, 0, "Kanten")) return false;
  // The 1-based number of the edge between two corners, lower corner first: an edge
  // listed twice is named with its first listing.
  std::map<std::pair<int, int>, int> numberOfEdge;
  for (int i = 0; i < count; ++i) {
    const std::string missing = "Kante " + std::to_string(i + 1) + " fehlt";
    int first = 0, second = 0;
    if (!scanEnd(fig, cornerCount, first, missing)) return false;
    const int line = nextLine(fig.scan);
    if (!scanEnd(fig, cornerCount, second, missing)) return false;
    if (first == second) {
      return noteFault(fig.fault, line,
                       "Kante von " + std::to_string(first) + " nach " + std::to_string(second));
    }
    const auto [earlier, added] = numberOfEdge.try_emplace(std::minmax(first, second), i + 1);
    if (!added) {
      return noteFault(fig.fault, line,
                       "Kanten doppelt (" + std::to_string(earlier->second) + ", " +
                           std::to_string(i + 1) + ")");
    }
    solid.edges.push_back(Edge{first - 1, second - 1, EdgeKind::unclassified, 1});
  }
  return true;
}

// The line of the first corner when it holds three numbers and nothing else: the corners
// were written without their names, so every later item is read one place off.
std::optional<int> cornerLineWithoutName(std::string_view text) {
  TextScan scan{text};
  int count = 0;
  if (!scanInt(scan, count)) return std::nullopt;
  const int line = nextLine(scan);
  double value = 0;
  for (int i = 0; i < 3; ++i) {
    if (nextLine(scan) != line || !scanReal(scan, value)) return std::nullopt;
  }
  if (!atEnd(scan) && nextLine(scan) == line) return std::nullopt;
  return line;
}

// A file that gives no solid: the reason, or the missing names that most likely led to it.
bool failed(std::string_view text, ReadFault* fault) {
  if (const auto line = cornerLineWithoutName(text))
    noteFault(fault, *line, "Name der Ecke fehlt?");
  return false;
}

}  // namespace

bool readFigText(std::string_view text, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter, ReadFault* fault) {
  releaseSolid(workSolid);
  reportProgress(reporter, true, "Augenblick");
  FigScan fig{{TextScan{text}, fault}};
  if (!isFilledText(text, fault) || !scanCorners(fig, workSolid) || !scanEdges(fig, workSolid)) {
    releaseSolid(workSolid);
    return failed(text, fault);
  }
  reportProgress(reporter, false, "Augenblick");
  if (!prepareFigSolid(workSolid, snapTolerance, reporter, fault)) {
    releaseSolid(workSolid);
    return failed(text, fault);
  }
  return true;
}

bool readFigFile(const std::filesystem::path& fileName, Solid& workSolid, double snapTolerance,
                 const ProgressReporter& reporter, ReadFault* fault) {
  std::string text;
  if (!readTextFile(fileName, text, fault)) {
    releaseSolid(workSolid);
    reportProgress(reporter, true, "Augenblick");
    return false;
  }
  return readFigText(text, workSolid, snapTolerance, reporter, fault);
}

#include "model/work_file.h"

#include <initializer_list>
#include <string>

#include "files/replace_file.h"
#include "model/file_io.h"
#include "model/lists.h"
#include "model/text_scan.h"
#include "text/decimal_text.h"

namespace {

bool scanPosition(TextScan& scan, int count, int& index1) {
  return scanInt(scan, index1) && index1 >= 1 && index1 <= count;
}

bool scanPlane(TextScan& scan, Face& face) {
  return scanReal(scan, face.a) && scanReal(scan, face.b) && scanReal(scan, face.c) &&
         scanReal(scan, face.d);
}

// The ring: edge positions up to the terminating -1.
bool scanRing(TextScan& scan, int edgeCount, std::vector<EdgeRef>& ring) {
  for (;;) {
    int index1 = 0;
    if (!scanInt(scan, index1)) return false;
    if (index1 == -1) return true;
    if (index1 < 1 || index1 > edgeCount) return false;
    ring.push_back(index1 - 1);
  }
}

bool scanVertex(TextScan& scan, Vertex& vertex) {
  return scanReal(scan, vertex.x) && scanReal(scan, vertex.y) && scanReal(scan, vertex.z);
}

bool scanEdge(TextScan& scan, int vertexCount, Edge& edge) {
  int first = 0, second = 0;
  if (!scanPosition(scan, vertexCount, first) || !scanPosition(scan, vertexCount, second)) {
    return false;
  }
  edge = Edge{first - 1, second - 1, EdgeKind::unclassified, 1};
  return true;
}

bool scanSolid(TextScan& scan, Solid& solid) {
  int vertexCount = 0, edgeCount = 0, faceCount = 0;
  if (!scanInt(scan, vertexCount) || !scanInt(scan, edgeCount) || !scanInt(scan, faceCount) ||
      vertexCount < 0 || edgeCount < 0 || faceCount < 0) {
    return false;
  }
  for (int i = 0; i < vertexCount; ++i) {
    if (!scanVertex(scan, solid.vertices.emplace_back())) return false;
  }
  for (int i = 0; i < edgeCount; ++i) {
    if (!scanEdge(scan, vertexCount, solid.edges.emplace_back())) return false;
  }
  for (int i = 0; i < faceCount; ++i) {
    Face& face = solid.faces.emplace_back();
    if (!scanPlane(scan, face) || !scanRing(scan, edgeCount, face.ring)) return false;
  }
  return true;
}

// The optional cut line: four reals and -1. Anything else means no cut.
void scanCut(TextScan& scan, Solid& section) {
  CutPlane cut;
  int terminator = 0;
  if (scanPlane(scan, cut) && scanInt(scan, terminator) && terminator == -1) {
    section.faces.push_back(cut);
  }
}

// The reals in fixed notation with six decimals, separated by blanks.
void appendReals(std::string& text, std::initializer_list<double> values) {
  const char* separator = "";
  for (double value : values) {
    text += separator;
    text += fixedDecimals(value, 6);
    separator = " ";
  }
}

void appendPlane(std::string& text, const Face& face) {
  appendReals(text, {face.a, face.b, face.c, face.d});
}

}  // namespace

bool readWorkText(std::string_view text, Solid& workSolid, Solid& section) {
  releaseSolid(workSolid);
  releaseSolid(section);
  TextScan scan{text};
  if (!scanSolid(scan, workSolid)) {
    releaseSolid(workSolid);
    return false;
  }
  scanCut(scan, section);
  return true;
}

bool readWorkFile(const std::filesystem::path& fileName, Solid& workSolid, Solid& section) {
  std::string text;
  if (!readTextFile(fileName, text)) {
    releaseSolid(workSolid);
    releaseSolid(section);
    return false;
  }
  return readWorkText(text, workSolid, section);
}

std::string workFileText(const Solid& solid, const Solid& section, bool withCut) {
  std::string text = std::to_string(countList(solid.vertices)) + ' ' +
                     std::to_string(countList(solid.edges)) + ' ' +
                     std::to_string(countList(solid.faces)) + '\n';
  for (const Vertex& vertex : solid.vertices) {
    appendReals(text, {vertex.x, vertex.y, vertex.z});
    text += '\n';
  }
  for (const Edge& edge : solid.edges) {
    text += std::to_string(edge.v1 + 1) + ' ' + std::to_string(edge.v2 + 1) + '\n';
  }
  for (const Face& face : solid.faces) {
    appendPlane(text, face);
    for (EdgeRef edge : face.ring) text += ' ' + std::to_string(edge + 1);
    text += " -1\n";
  }
  if (withCut && !section.faces.empty()) {
    appendPlane(text, section.faces.front());
    text += " -1\n";
  }
  return text;
}

bool writeWorkFile(const std::filesystem::path& fileName, const Solid& solid, const Solid& section,
                   bool withCut) {
  const std::filesystem::path directory = fileName.parent_path();
  if (driveNotReady(directory.empty() ? std::filesystem::path{"."} : directory)) return false;
  return replaceFileWith(fileName, workFileText(solid, section, withCut));
}

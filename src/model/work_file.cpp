#include "model/work_file.h"

#include <charconv>

#include "model/file_io.h"
#include "model/lists.h"
#include "model/text_scan.h"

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

bool scanSolid(TextScan& scan, Solid& solid) {
  int vertexCount = 0, edgeCount = 0, faceCount = 0;
  if (!scanInt(scan, vertexCount) || !scanInt(scan, edgeCount) || !scanInt(scan, faceCount) ||
      vertexCount < 0 || edgeCount < 0 || faceCount < 0) {
    return false;
  }
  for (int i = 0; i < vertexCount; ++i) {
    Vertex vertex;
    if (!scanReal(scan, vertex.x) || !scanReal(scan, vertex.y) || !scanReal(scan, vertex.z)) {
      return false;
    }
    solid.vertices.push_back(vertex);
  }
  for (int i = 0; i < edgeCount; ++i) {
    int first = 0, second = 0;
    if (!scanPosition(scan, vertexCount, first) || !scanPosition(scan, vertexCount, second)) {
      return false;
    }
    solid.edges.push_back(Edge{first - 1, second - 1, 0, 1});
  }
  for (int i = 0; i < faceCount; ++i) {
    Face face;
    if (!scanPlane(scan, face) || !scanRing(scan, edgeCount, face.ring)) return false;
    solid.faces.push_back(std::move(face));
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

void appendReal(std::string& text, double value) {
  char buffer[400];  // room for any double in fixed notation
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  text.append(buffer, result.ptr);
}

void appendInt(std::string& text, int value) {
  text += std::to_string(value);
}

void appendPlane(std::string& text, const Face& face) {
  appendReal(text, face.a);
  text += ' ';
  appendReal(text, face.b);
  text += ' ';
  appendReal(text, face.c);
  text += ' ';
  appendReal(text, face.d);
}

}  // namespace

int readWorkText(std::string_view text, Solid& workSolid, Solid& section) {
  releaseSolid(workSolid);
  releaseSolid(section);
  TextScan scan{text};
  if (!scanSolid(scan, workSolid)) {
    releaseSolid(workSolid);
    return 1;
  }
  scanCut(scan, section);
  return 0;
}

int readWorkFile(const std::filesystem::path& fileName, Solid& workSolid, Solid& section) {
  std::string text;
  if (!readTextFile(fileName, text)) {
    releaseSolid(workSolid);
    releaseSolid(section);
    return 1;
  }
  return readWorkText(text, workSolid, section);
}

std::string workFileText(const Solid& solid, const Solid& section, int withCut) {
  std::string text;
  appendInt(text, countList(solid.vertices));
  text += ' ';
  appendInt(text, countList(solid.edges));
  text += ' ';
  appendInt(text, countList(solid.faces));
  text += '\n';
  for (const Vertex& vertex : solid.vertices) {
    appendReal(text, vertex.x);
    text += ' ';
    appendReal(text, vertex.y);
    text += ' ';
    appendReal(text, vertex.z);
    text += '\n';
  }
  for (const Edge& edge : solid.edges) {
    appendInt(text, edge.v1 + 1);
    text += ' ';
    appendInt(text, edge.v2 + 1);
    text += '\n';
  }
  for (const Face& face : solid.faces) {
    appendPlane(text, face);
    for (EdgeRef edge : face.ring) {
      text += ' ';
      appendInt(text, edge + 1);
    }
    text += " -1\n";
  }
  if (withCut == 1 && !section.faces.empty()) {
    appendPlane(text, section.faces.front());
    text += " -1\n";
  }
  return text;
}

int writeWorkFile(const std::filesystem::path& fileName, const Solid& solid, const Solid& section,
                  int withCut) {
  const std::filesystem::path directory = fileName.parent_path();
  if (driveNotReady(directory.empty() ? std::filesystem::path{"."} : directory) == 1) return 1;
  return replaceFileWith(fileName, workFileText(solid, section, withCut));
}

/*
 * Turns the text of saved work into a Solid and an optional cutting plane, and writes such text
 * back. Reading keeps to the order counts, vertices, edges, faces, because edges are checked
 * against the vertex count and rings against the edge count. The first failure in the solid is
 * noted with its line and passed up as false through the scan functions. Positions are 1-based in
 * the text and 0-based in memory, so reading subtracts one and writing adds one.
 */
#include "model/work_file.h"

#include <initializer_list>
#include <string>

#include "files/replace_file.h"
#include "model/file_io.h"
#include "model/lists.h"
#include "model/text_scan.h"
#include "text/decimal_text.h"

namespace {

// The scan of a .p text, noting where and why it stopped.
struct WorkScan {
  TextScan scan;
  ReadFault* fault;

  // The line is that of the next unread item, which suits an item that could not be read. A number
  // that was read but is refused needs its line taken beforehand, as position() does.
  bool fail(std::string what) const { return noteFault(fault, nextLine(scan), std::move(what)); }

  // A number where one is expected; at the end of the text, missing names what is missing.
  bool real(double& value, const std::string& missing) {
    if (atEnd(scan)) return fail(missing);
    if (!scanReal(scan, value)) return fail("Zahl erwartet");
    // For "0,94" scanReal stops after the 0. Without this check the fault would appear only at the
    // next number, as a bare "Zahl erwartet" at the comma.
    if (decimalCommaFollows(scan)) return fail("Komma statt Punkt?");
    return true;
  }
  bool integer(int& value, const std::string& missing) {
    if (atEnd(scan)) return fail(missing);
    if (!scanInt(scan, value)) return fail("Zahl erwartet");
    return true;
  }
  // A 1-based position of a record of the kind (its name in "keine Ecke 9").
  bool position(int count, int& index1, const char* kind, const std::string& missing) {
    // Taken before the read, since afterwards nextLine would give the line of the following item.
    const int line = nextLine(scan);
    if (!integer(index1, missing)) return false;
    // With a count of 8, positions 1 to 8 pass while 0 and 9 are refused; with a count of 0
    // nothing passes.
    if (index1 < 1 || index1 > count) {
      return noteFault(fault, line, std::string("keine ") + kind + " " + std::to_string(index1));
    }
    return true;
  }
  bool plane(Face& face, const std::string& missing) {
    return real(face.a, missing) && real(face.b, missing) && real(face.c, missing) &&
           real(face.d, missing);
  }
};

std::string missing(const char* kind, int index0) {
  return std::string(kind) + " " + std::to_string(index0 + 1) + " fehlt";
}

// The ring: edge positions up to the terminating -1.
bool scanRing(WorkScan& work, int edgeCount, std::vector<EdgeRef>& ring) {
  for (;;) {
    int index1 = 0;
    const int line = nextLine(work.scan);
    if (!work.integer(index1, "-1 am Ende fehlt")) return false;
    // Tested before the range check, which would refuse -1. "1 2 3 -1" gives the ring 0, 1, 2, and
    // a -1 straight away gives an empty ring.
    if (index1 == -1) return true;
    if (index1 < 1 || index1 > edgeCount) {
      return noteFault(work.fault, line, "keine Kante " + std::to_string(index1));
    }
    ring.push_back(index1 - 1);
  }
}

bool scanCounts(WorkScan& work, int& vertexCount, int& edgeCount, int& faceCount) {
  for (int* count : {&vertexCount, &edgeCount, &faceCount}) {
    const int line = nextLine(work.scan);
    if (!work.integer(*count, "Anzahl fehlt")) return false;
    // Zero is accepted and simply makes the matching loop in scanSolid run no times.
    if (*count < 0) return noteFault(work.fault, line, "Anzahl zu klein");
  }
  return true;
}

bool scanSolid(WorkScan& work, Solid& solid) {
  int vertexCount = 0, edgeCount = 0, faceCount = 0;
  if (!scanCounts(work, vertexCount, edgeCount, faceCount)) return false;
  for (int i = 0; i < vertexCount; ++i) {
    // Records are added one at a time instead of being allocated from the count, so a huge count
    // over a short text fails at the first missing record. A half-read vertex may stay behind on
    // failure; readWorkText releases the solid then.
    Vertex& vertex = solid.vertices.emplace_back();
    const std::string gone = missing("Ecke", i);
    if (!work.real(vertex.x, gone) || !work.real(vertex.y, gone) || !work.real(vertex.z, gone)) {
      return false;
    }
  }
  for (int i = 0; i < edgeCount; ++i) {
    int first = 0, second = 0;
    const std::string gone = missing("Kante", i);
    if (!work.position(vertexCount, first, "Ecke", gone) ||
        !work.position(vertexCount, second, "Ecke", gone)) {
      return false;
    }
    // The file stores only the two vertex positions, so the kind starts as unclassified for each
    // edge read.
    solid.edges.push_back(Edge{first - 1, second - 1, EdgeKind::unclassified, 1});
  }
  for (int i = 0; i < faceCount; ++i) {
    Face& face = solid.faces.emplace_back();
    if (!work.plane(face, missing("Fläche", i)) || !scanRing(work, edgeCount, face.ring)) {
      return false;
    }
  }
  return true;
}

bool scanPlane(TextScan& scan, Face& face) {
  return scanReal(scan, face.a) && scanReal(scan, face.b) && scanReal(scan, face.c) &&
         scanReal(scan, face.d);
}

// The optional cut line: four reals and -1. Anything else means no cut.
void scanCut(TextScan& scan, Solid& section) {
  CutPlane cut;
  int terminator = 0;
  // No fault is noted here: the solid is already complete, so a missing or broken cut line just
  // leaves section without a face. The plane is read into a local first, and nothing is added
  // until its -1 has been seen.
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

bool readWorkText(std::string_view text, Solid& workSolid, Solid& section, ReadFault* fault) {
  // scanSolid and scanCut only append, so both solids have to be empty before they run.
  releaseSolid(workSolid);
  releaseSolid(section);
  WorkScan work{TextScan{text}, fault};
  if (!isFilledText(text, fault) || !scanSolid(work, workSolid)) {
    // section needs no second release, because only scanCut fills it and that has not run yet.
    releaseSolid(workSolid);
    return false;
  }
  scanCut(work.scan, section);
  return true;
}

bool readWorkFile(const std::filesystem::path& fileName, Solid& workSolid, Solid& section,
                  ReadFault* fault) {
  std::string text;
  if (!readTextFile(fileName, text, fault)) {
    // This path never reaches readWorkText, so the solids are emptied here to keep the same result
    // on failure.
    releaseSolid(workSolid);
    releaseSolid(section);
    return false;
  }
  return readWorkText(text, workSolid, section, fault);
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
    // The blank comes before each number to part the ring from the plane: a ring 0, 1, 2 is
    // written as " 1 2 3 -1".
    for (EdgeRef edge : face.ring) text += ' ' + std::to_string(edge + 1);
    text += " -1\n";
  }
  // Only the first face of section is written, matching scanCut, which reads at most one plane.
  if (withCut && !section.faces.empty()) {
    appendPlane(text, section.faces.front());
    text += " -1\n";
  }
  return text;
}

bool writeWorkFile(const std::filesystem::path& fileName, const Solid& solid, const Solid& section,
                   bool withCut, int* error) {
  const std::filesystem::path directory = fileName.parent_path();
  // The drive answers when its directory can be listed.
  std::error_code notReady;
  // The listing is opened but not walked through. Passing the error code makes a failure to open
  // show up in notReady instead of as an exception, and a bare file name has an empty parent path,
  // hence the ".".
  const std::filesystem::directory_iterator listing{
      directory.empty() ? std::filesystem::path{"."} : directory, notReady};
  if (notReady) {
    if (error != nullptr) *error = notReady.value();
    return false;
  }
  return replaceFileWith(fileName, workFileText(solid, section, withCut), error);
}

// The real program run headless on the cube of edge 2 about the origin, stored as cube.p
// (with a cut when one is given), from the Schnitt menu on; the .p files the run writes
// are read back.
#pragma once

#include <optional>
#include <string>

#include "model/solid.h"
#include "run_program.h"

struct CubeSession {
  explicit CubeSession(const std::optional<Face>& cut);
  ScratchDir dir{"split"};
  ProgramSetup setup;
  ProgramRun run;
  bool hasCut;

  // Loads the cube (keeping its cut) by mouse or keys, opens the Schnitt menu, then runs
  // the script.
  const ProgramRun& start(bool mouse, const std::string& script);
  // The solid of a .p file in the directory (empty when it cannot be read).
  Solid solidIn(const std::string& fileName) const;
  std::string textOf(const std::string& fileName) const;
  int fileCount() const;
};

// The plane (a, b, c) . p = d with (a, b, c) made a unit normal.
Face planeThrough(double a, double b, double c, double d);

// Körper > Speichern under the name on the current drive, from the Schnitt menu and back
// to it; withCut answers " Mit Schnitt?" (asked only when a cut exists) with yes.
std::string saveAs(bool mouse, const std::string& name, bool withCut);

int countWith(const ProgramRun& run, const std::string& text);

// The centroid of the solid's vertices.
Vertex centroidOf(const Solid& solid);

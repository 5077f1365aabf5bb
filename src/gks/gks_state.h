// The kernel's state list: what gopengks sets up and gclosegks discards.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gks/gks.h"
#include "gks/workstation.h"

inline constexpr int transformationCount = 21;  // 0 (fixed) to 20
inline constexpr int bundleCount = 20;          // polyline and polymarker indices 1 to 20

inline constexpr Gasfs allIndividual = {
    GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL,
    GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL, GINDIVIDUAL};

struct Transformation {
  Glimit window;
  Glimit viewport;
};

struct LocatorDevice {
  Gloc initial;
  int pet = 1;
  Glimit echoArea;
  Glocrec record;
};

struct StringDevice {
  std::string initial;
  int pet = 1;
  Glimit echoArea;
  Gstringrec record;
};

struct OpenWorkstation {
  std::unique_ptr<Workstation> driver;
  bool screen = false;  // a raster screen: its texts go to the trace
  bool active = false;
  int colourCount = 16;
  Gdspsize display;
  std::array<Glnbundl, bundleCount> lineBundles{};
  std::array<Gmkbundl, bundleCount> markerBundles{};
  LocatorDevice locator;
  StringDevice string;
};

// Attributes as the program set them, before the aspect source flags pick bundle or
// individual values per workstation.
struct Attributes {
  Gasfs asf = allIndividual;
  int lineIndex = 1;
  Glnbundl line;
  int markerIndex = 1;
  Gmkbundl marker;
  Gflinter fillInterior = GHOLLOW;
  int fillStyle = 1;
  int fillColour = 1;
  int textFont = 1;
  double charHeight = 0.01;
  double charExpansion = 1.0;
  double charSpacing = 0.0;
  Gtxalign align;
  int textColour = 1;
};

struct KernelState {
  bool open = false;
  std::FILE* errorFile = nullptr;
  WorkstationTypes types;
  std::map<int, OpenWorkstation> workstations;
  std::array<Transformation, transformationCount> transformations{};
  int current = 0;
  std::vector<int> priorities;
  Attributes attributes;
};

// The one state list of the kernel.
KernelState& kernelState();

// Writes "GKS error %d in function %s\n" to the error file (standard error while the
// kernel is closed).
void reportError(int error, const char* function);

// State and argument checks shared by the kernel's operations: each reports its error
// and returns false (or nullptr) when the call must do nothing.
bool kernelOpen(int error, const char* function);
OpenWorkstation* openWorkstation(int ws, int stateError, const char* function);
bool validColour(int colour, const char* function);
// The type of that name the kernel was given; nullptr when it has none.
const WorkstationType* findWorkstationType(std::string_view name);

// The text attributes as the selected transformation maps them.
TextStyle currentTextStyle();

// Standard error numbers.
enum GksError {
  errNotClosed = 1,
  errNotOpen = 2,
  errNoneActive = 3,
  errNotActiveOrOpen = 5,
  errNoWorkstationState = 6,
  errNotWorkstationOpen = 7,
  errKernelClosed = 8,
  errWorkstationId = 20,
  errTypeDoesNotExist = 23,
  errWorkstationOpen = 24,
  errWorkstationNotOpen = 25,
  errCannotOpen = 26,
  errWorkstationActive = 29,
  errWorkstationNotActive = 30,
  errNoInput = 38,
  errTransformation = 50,
  errRectangle = 51,
  errViewportOutsideNdc = 52,
  errWsWindowOutsideNdc = 53,
  errWsViewportOutsideDisplay = 54,
  errLineIndex = 60,
  errLineType = 63,
  errLineWidth = 65,
  errMarkerIndex = 66,
  errMarkerType = 69,
  errMarkerSize = 71,
  errTextFont = 76,
  errCharExpansion = 77,
  errCharHeight = 78,
  errStyleIndex = 84,
  errColourNegative = 92,
  errColourIndex = 93,
  errColourRange = 96,
  errPointCount = 100,
  errNoDevice = 140,
  errEchoType = 144,
  errEchoArea = 145,
  errDataRecord = 146,
  errInitialString = 154,
};

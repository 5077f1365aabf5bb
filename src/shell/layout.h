// Workstation choice, set-up and the screen layout as normalization transformations:
// 0 title screen, 1 picture, 2 to 6 menu titles, 7 to 12 menu entries, 18 and 19 the two
// side-by-side views, 20 the prompt area.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "gks/gks.h"

struct Program;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens the kernel with its error file on the null device; the caller keeps the file
// open until the kernel is closed. A failed write of re.va is said on standard error at
// once and noted in the shell state.
FilePtr openKernel(Program& program);

// Workstation type, colour slots, pixel size, display size, screenAspect, start drive.
// Returns false when the kernel knows no screen of that type.
bool chooseWorkstation(Program& program);

void setPictureTransformations(Program& program);

// Opens the screen workstation and, when asked for, the PostScript workstation on "re.va".
void openWorkstations(Program& program, bool psRequested);

// chooseWorkstation, setPictureTransformations and openWorkstations in their order; false
// (nothing opened) when the kernel knows no screen of the chosen type.
bool openScreen(Program& program, bool psRequested);

// Transformations 2 to 12 and 20, the final picture viewport, input priorities, text defaults.
void setScreenLayout(Program& program);

void closeWorkstations(Program& program);

// After a failed write of re.va: "re.va" and "mißlungen..." on the prompt lines until the
// user confirms, and the PostScript workstation closed, so that nothing more is written.
void endFailedPostScript(Program& program);

// Window and viewport of a transformation as the layout defines them.
struct TransformationLayout {
  Glimit window;
  Glimit viewport;
};
TransformationLayout layoutOf(int tnr, double screenAspect, double pixelWidth, double pixelHeight);

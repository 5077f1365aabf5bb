/*
 * Draws the drive letters with a frame round the current one and moves that frame when the drive
 * changes. showDriveLetters has to run first: it tries the three drives and fills driveAvailable,
 * which selectDrive consults later. driveOfLetter and driveAt only turn a key or a point into a
 * drive number for selectDrive, which can also reload the file list. Drawing and hit testing share
 * the same marker bounds, so they agree.
 */
#include "dialogs/drive_box.h"

#include <array>
#include <string_view>

#include "dialogs/file_list.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/menu_texts.h"
#include "model/file_io.h"
#include "platform/drives.h"
#include "program/bundles.h"
#include "program/program.h"
#include "program/transformations.h"

namespace {

// The menu entry whose box lies just above the drive box.
constexpr int entryAbove = 5;

constexpr double markerBottom = -0.1925;
constexpr double markerTop = 0.22;

// Frames are 0.4 wide with gaps of 0.2: drive 1 spans -0.8 to -0.4 around its letter at -0.6,
// drive 3 spans 0.4 to 0.8.
double markerLeft(int drive) {
  return 0.2 * (3 * (drive - 1) - 4);
}
double markerRight(int drive) {
  return 0.2 * (3 * (drive - 1) - 2);
}

// The frame around a drive's letter; drives after C: fall outside the box.
void drawMarker(int drive, int colour) {
  const double left = markerLeft(drive), right = markerRight(drive);
  gselnormtran(driveBoxTransformation);
  gsetfillintstye(GHOLLOW);
  gsetfillcolour(colour);
  gfillarea(std::array<Gpoint, 4>{
      {{left, markerBottom}, {right, markerBottom}, {right, markerTop}, {left, markerTop}}});
}

void writeLetter(const Program& program, int drive) {
  constexpr std::string_view letters = "ABC";
  gselnormtran(driveBoxTransformation);
  gsettextcolour(program.layout.textColour);
  gtext({-0.6 + 0.6 * (drive - 1), 0}, letters.substr(static_cast<std::size_t>(drive - 1), 1));
}

// The range test comes first because it guards the array index.
bool availableDrive(const Program& program, int drive) {
  return drive >= 1 && drive <= 3 &&
         program.fileDialog.driveAvailable[static_cast<std::size_t>(drive - 1)];
}

}  // namespace

void showDriveLetters(Program& program) {
  FileDialogState& dialog = program.fileDialog;
  // The loop makes each drive that answers current, so the recorded one is kept to go back to.
  const int recorded = dialog.drives.current;
  for (int drive = 1; drive <= 3; ++drive) {
    const bool available = makeDriveCurrent(dialog.drives, drive);
    dialog.driveAvailable[static_cast<std::size_t>(drive - 1)] = available;
    if (available) writeLetter(program, drive);
  }
  // A recorded drive that has gone away leaves the last one that answered current.
  makeDriveCurrent(dialog.drives, recorded);
  drawMarker(dialog.drives.current, program.layout.inkColour);
}

std::filesystem::path currentDriveDirectory(const Program& program) {
  return driveDirectory(program.fileDialog.drives, program.fileDialog.drives.current);
}

bool selectDrive(Program& program, int drive, bool refresh) {
  Drives& drives = program.fileDialog.drives;
  const int old = drives.current;
  if (old >= 1 && old <= 3) drawMarker(old, 0);
  // makeDriveCurrent stands last because it changes the current drive; when an earlier test fails
  // it is not called, and the frame erased above is drawn again around old.
  const bool ready = drive != old && availableDrive(program, drive) &&
                     !driveNotReady(driveDirectory(drives, drive)) &&
                     makeDriveCurrent(drives, drive);
  if (!ready) {
    drawMarker(old, program.layout.inkColour);
    return false;
  }
  drawMarker(drive, program.layout.inkColour);
  if (refresh) {
    readFileList(program);
    showFileList(program);
  }
  return true;
}

std::optional<int> driveOfLetter(int key) {
  if (key >= 'A' && key <= 'C') return key - 'A' + 1;
  if (key >= 'a' && key <= 'c') return key - 'a' + 1;
  return std::nullopt;
}

std::optional<int> driveAt(const Gpoint& point) {
  for (int drive = 1; drive <= 3; ++drive) {
    // Edges count as inside and the gaps belong to no drive: at y = 0, x = 0.1 gives 2 and x = 0.3
    // gives none.
    if (markerLeft(drive) <= point.x && point.x <= markerRight(drive) && markerBottom <= point.y &&
        point.y <= markerTop) {
      return drive;
    }
  }
  return std::nullopt;
}

void clearDriveBox(Program& program) {
  gselnormtran(driveBoxTransformation);
  gsetfillintstye(GSOLID);
  gsetfillcolour(0);
  gfillarea(std::array<Gpoint, 4>{{{-1, -0.22}, {1, -0.22}, {1, 0.275}, {-1, 0.275}}});
  gsetlineindex(lineBundle::thin);
  gsetlinecolour(program.layout.frameColour);
  // The fill reaches x = 1 and paints over the box's right edge, so that edge is drawn again.
  gpolyline(std::array<Gpoint, 2>{{{1, -0.22}, {1, 0.275}}});
  // The box's top edge is the bottom edge of a list that ends just above it.
  if (shownEntryCount(program.menu.menuTexts, program.shell.currentMenu) == entryAbove) {
    drawBoxEdge(entryTransformation(entryAbove), BoxEdge::bottom, program.layout.frameColour);
  }
  gselnormtran(pictureView);
}

/*
 * Scales the loaded solid, switches its projection and moves the eye, redrawing the picture after
 * each change. The two dialogs share the loop keptAfterSteps, which hands every key except Return
 * and Esc to a step function that changes the live state in program. Return therefore has nothing
 * left to apply, while on Esc the caller puts back what it saved before the loop. The three
 * projection commands have no dialog: they use the old flags to find the menu mark to remove, then
 * set the new flags and redraw.
 */
#include "commands/ansicht/view_commands.h"

#include <array>
#include <cmath>

#include "commands/common/command_keys.h"
#include "commands/common/scene_redraw.h"
#include "commands/common/scoped_value.h"
#include "dialogs/keys.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/prompt.h"
#include "model/lists.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"

namespace {

constexpr double zLimit = 5.0;
constexpr double nearestFace = 0.01;
constexpr float eyeStep = 0.5f;
constexpr float nearestEye = 3.0f;
constexpr float farthestEye = 15.0f;

bool solidLoaded(const Program& program) {
  return !program.slots.workSolid.vertices.empty();
}

// The Ok and Undo lines at the foot of the prompt area (buttons 2 and 3 with a mouse).
void showOkUndo(Program& program) {
  if (program.prompt.mousePresent) {
    showPromptLine(program, 8, "Ok      Undo");
    setPromptButtons(program, {.first = 2, .last = 2, .line = 8}, " Ok", key::enter);
    setPromptButtons(program, {.first = 3, .last = 3, .line = 8, .column = 7}, "       Herstel",
                     key::esc);
  } else {
    showPromptLine(program, 7, "Return: Ok");
    showPromptLine(program, 8, "Esc: Undo");
  }
  gselnormtran(pictureView);
}

// Reads the keys of a dialog until Ok or Undo: Return clears the prompt area and answers
// true, Esc answers false; every other key goes to step.
template <typename Step>
bool keptAfterSteps(Program& program, Step step) {
  for (;;) {
    const int key = readCommandKey(program);
    if (key == key::enter) {
      clearPromptArea(program);
      gselnormtran(pictureView);
      return true;
    }
    // The prompt area is left standing here; the caller first puts its state back, and
    // redrawRestored then clears it.
    if (key == key::esc) return false;
    step(key);
  }
}

// Growth is limited by depth, shrinking by the first face. At 1.05 a vertex at z = 4.7 reaches
// 4.935 and passes, while one at z = -4.8 reaches -5.04 and blocks the step. At 0.95 a first face
// with d = 0.0104 would drop to 0.00988 and is refused; a solid without faces may shrink freely.
bool scalingAllowed(const Solid& solid, double factor) {
  if (factor > 1) {
    for (const Vertex& vertex : solid.vertices) {
      if (std::abs(vertex.z * factor) > zLimit) return false;
    }
    return true;
  }
  return solid.faces.empty() || solid.faces.front().d * factor >= nearestFace;
}

// Scaling about the origin keeps the direction of the plane normals and multiplies only d, so d
// must follow the vertices or the planes would no longer pass through them.
void scaleSolid(Solid& solid, double factor) {
  for (Vertex& vertex : solid.vertices) {
    vertex.x *= factor;
    vertex.y *= factor;
    vertex.z *= factor;
  }
  for (Face& face : solid.faces) face.d *= factor;
}

// Callers have already changed the coordinates or the eye distance, so the old picture has to be
// erased before projectScene works out the new one.
void redrawScene(Program& program) {
  eraseScene(program);
  projectScene(program);
  drawScene(program);
}

// The picture as it was at the start of a dialog, after its state was put back.
void redrawRestored(Program& program) {
  projectScene(program);
  drawScene(program);
  clearPromptArea(program);
  gselnormtran(pictureView);
}

// Moves the on-mark from the entry at offset from the chosen one to the chosen one; the
// chosen entry shows its mark when the menu puts it back to normal.
void moveProjectionMark(Program& program, int offset) {
  const ShellState& shell = program.shell;
  showEntryMark(program, shell.currentMenu, shell.currentEntry + offset, false);
}

void markChosenEntry(Program& program) {
  setEntryMark(program, program.shell.currentMenu, program.shell.currentEntry, true);
}

}  // namespace

void showSizePrompt(Program& program, int line) {
  showPromptLine(program, line, cp437("    Größer"));
  showPromptLine(program, line + 1, "    Kleiner");
  if (program.prompt.mousePresent) {
    setPromptButtons(program, {.first = 0, .last = 0, .line = line, .column = 4},
                     cp437("    Größer"), key::up);
    // Fills the rest of the table, so no button of an earlier layout survives. Entries 2 and 3 are
    // included, which is why showOkUndo has to run after this function.
    setPromptButtons(
        program, {.first = 2, .last = promptButtonCount - 1, .line = line + 1, .visible = false},
        "   ", key::down);
    setPromptButtons(program, {.first = 1, .last = 1, .line = line + 1, .column = 4}, "    Kleiner",
                     key::down);
  } else {
    showArrow(program, arrow::up, line, 1, "");
    showArrow(program, arrow::down, line + 1, 1, "");
  }
  gselnormtran(pictureView);
}

bool scaleScene(Program& program, int direction) {
  SolidSlots& slots = program.slots;
  // The two factors are not inverses: one step up and one down leave 1.05 * 0.95 = 0.9975 of the
  // size. Esc therefore needs the saved coordinates and cannot count steps back.
  const double factor = 1 + 0.05 * direction;
  // Only the work solid is tested, and before anything is scaled, so a refusal leaves solid and
  // section matching.
  if (!scalingAllowed(slots.workSolid, factor)) return false;
  scaleSolid(slots.section, factor);
  scaleSolid(slots.workSolid, factor);
  redrawScene(program);
  return true;
}

void resizeView(Program& program) {
  if (!solidLoaded(program)) return;
  SolidSlots& slots = program.slots;
  showSizePrompt(program, 4);
  showOkUndo(program);
  copyCoordinates(slots.solidBackup, slots.workSolid);
  copyCoordinates(slots.sectionBackup, slots.section);
  // The wheel enlarges away from the user and shrinks towards the user, a step a notch.
  const ScopedValue wheel(program.commands.wheelKeys, std::array<int, 2>{key::up, key::down});
  const bool kept = keptAfterSteps(program, [&](int key) {
    if (key == key::up) scaleScene(program, 1);
    if (key == key::down) scaleScene(program, -1);
  });
  if (kept) return;
  clearPicture(program);
  copyCoordinates(slots.workSolid, slots.solidBackup);
  copyCoordinates(slots.section, slots.sectionBackup);
  redrawRestored(program);
}

void setParallel(Program& program) {
  // The entries stand in the order Parallel, Zentral, Stereo, so from here the old mark is 2
  // further on for Stereo and 1 for Zentral. The flag has to be read before it is cleared below.
  moveProjectionMark(program, program.view.stereoView ? 2 : 1);
  program.view.centralView = false;
  program.view.stereoView = false;
  clearPicture(program);
  projectScene(program);
  drawScene(program);
  markChosenEntry(program);
}

void setCentral(Program& program) {
  moveProjectionMark(program, program.view.stereoView ? 1 : -1);
  program.view.stereoView = false;
  clearPicture(program);
  program.view.centralView = true;
  projectScene(program);
  drawScene(program);
  markChosenEntry(program);
}

void setStereo(Program& program) {
  moveProjectionMark(program, program.view.centralView ? -1 : -2);
  clearPicture(program);
  // Stereo counts as a central projection too, so both flags are on together; setParallel has to
  // clear both.
  program.view.centralView = true;
  program.view.stereoView = true;
  projectScene(program);
  drawScene(program);
  markChosenEntry(program);
}

void adjustEyeDistance(Program& program) {
  if (!solidLoaded(program)) return;
  showPromptLine(program, 4, cp437("    Näher ran"));
  showArrow(program, arrow::up, 4, 1, "");
  showPromptLine(program, 5, "    Weiter weg");
  showArrow(program, arrow::down, 5, 1, "");
  if (program.prompt.mousePresent) {
    setPromptButtons(program, {.first = 0, .last = 0, .line = 4}, "   ", key::up);
    setPromptButtons(program, {.first = 1, .last = 1, .line = 5}, "   ", key::down);
    setPromptButtons(program,
                     {.first = 4, .last = promptButtonCount - 1, .line = 8, .visible = false},
                     " Ok", key::enter);
  }
  showOkUndo(program);
  float& eye = program.view.eyeDistance;
  const float remembered = eye;
  const bool kept = keptAfterSteps(program, [&](int key) {
    // The limit is tested before the step, and steps of 0.5 are exact in float: from 3.5 one press
    // gives 3.0 and the next does nothing.
    if (key == key::up && eye > nearestEye) {
      eye -= eyeStep;
      redrawScene(program);
    }
    if (key == key::down && eye < farthestEye) {
      eye += eyeStep;
      redrawScene(program);
    }
  });
  if (kept) return;
  clearPicture(program);
  eye = remembered;
  redrawRestored(program);
}

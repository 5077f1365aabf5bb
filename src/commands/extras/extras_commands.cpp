/*
 * Flips settings and brings the menu mark, the picture and the prompt area into line with them.
 * The hatching, point and cut switches write a notice and end in acknowledge, which waits for the
 * user; the solid mode and the names show their effect only in the picture and the mark. The mark
 * helpers work on the menu's current entry, so a switch must run while its own entry is the
 * current one. One rule ties two of them together: toggleHatching refuses to hatch a massive
 * solid, and setSolidMode ends hatching when the solid becomes massive.
 */
#include "commands/extras/extras_commands.h"

#include "commands/common/scene_redraw.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

// Needed because setSolidMode runs with its own entry current and so cannot reach the hatching
// mark through markChosenEntry.
constexpr int hatchingEntry = 2;

void markChosenEntry(Program& program, bool on) {
  setEntryMark(program, program.shell.currentMenu, program.shell.currentEntry, on);
}

// The same, the entry redrawn at once.
void showChosenEntryMark(Program& program, bool on) {
  showEntryMark(program, program.shell.currentMenu, program.shell.currentEntry, on);
}

// The notice stays until the user confirms it.
void acknowledge(Program& program) {
  waitForOk(program, 7);
  clearPromptArea(program);
  gselnormtran(pictureView);
}

}  // namespace

void toggleHatching(Program& program) {
  bool& hatch = program.settings.hatchSection;
  if (program.view.massive) {
    showPromptLines(program, 2, {"nur bei", "transparentem", "Körper!"});
  } else {
    // The section is erased while hatch still has the value it was drawn with; the flag flips only
    // afterwards.
    eraseSolid(program, program.slots.section, pictureView);
    hatch = !hatch;
    markChosenEntry(program, hatch);
    showPromptLines(program, 1, {"Der Schnitt", "wird"});
    if (hatch) {
      showPromptLines(program, 3, {"schraffiert."});
    } else {
      showPromptLines(program, 3, {"nicht mehr", "schraffiert."});
    }
    // Erasing the hatched area also erased the edges behind it.
    drawScene(program);
  }
  acknowledge(program);
}

void togglePointsOnEdges(Program& program) {
  bool& onEdges = program.settings.pointsOnEdges;
  onEdges = !onEdges;
  showPromptLines(program, 1, {"Die Punkte"});
  if (onEdges) {
    showPromptLines(program, 2, {"können nur", "auf Kanten"});
  } else {
    showPromptLines(program, 2, {"können auf den", "Seitenflächen"});
  }
  showPromptLines(program, 4, {"gewählt", "werden."});
  markChosenEntry(program, onEdges);
  acknowledge(program);
}

void toggleCutOrientation(Program& program) {
  bool& upright = program.settings.cutUpright;
  upright = !upright;
  showPromptLines(
      program, 1,
      {"In Option", "'Bewegen'", "liegt Schnitt", upright ? "nun senkrecht." : "nun waagrecht."});
  markChosenEntry(program, upright);
  acknowledge(program);
}

void setSolidMode(Program& program, bool massive) {
  SolidSlots& slots = program.slots;
  ViewState& view = program.view;
  clearPicture(program);
  // The kind for hidden edges depends on the view, so it is read once before and once after
  // massive changes. Edges of the old kind are then relabelled, which spares the solid a new
  // visibility calculation; edges of other kinds stay as they are.
  const EdgeKind oldKind = hiddenEdgeKind(view);
  view.massive = massive;
  const EdgeKind newKind = hiddenEdgeKind(view);
  for (Edge& edge : slots.workSolid.edges) {
    if (edge.kind == oldKind) edge.kind = newKind;
  }
  if (massive) {
    markChosenEntry(program, true);
  } else {
    showChosenEntryMark(program, false);
  }
  classifySectionSides(slots.section, slots.workSolid, view, program.pick.snapTolerance);
  // Hatching needs a transparent solid; its mark goes off with it.
  if (massive && program.settings.hatchSection) {
    program.settings.hatchSection = false;
    showEntryMark(program, program.shell.currentMenu, hatchingEntry, false);
  }
  drawScene(program);
}

void toggleNames(Program& program) {
  bool& names = program.settings.showNames;
  names = !names;
  clearPicture(program);
  drawScene(program);
  if (names) {
    markChosenEntry(program, true);
  } else {
    showChosenEntryMark(program, false);
  }
}

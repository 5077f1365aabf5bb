#include "commands/extras/extras_commands.h"

#include <initializer_list>
#include <string_view>

#include "commands/common/scene_redraw.h"
#include "dialogs/menu_boxes.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_dialogs.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/visibility.h"

namespace {

constexpr int hatchingEntry = 2;

// Writes the texts on the lines from first on.
void showLines(Program& program, int first, std::initializer_list<std::string_view> texts) {
  int line = first;
  for (const std::string_view text : texts) showPromptLine(program, line++, 1, cp437(text));
}

void markChosenEntry(Program& program, int on, int redraw) {
  setEntryMark(program, program.shell.currentMenu, program.shell.currentEntry, on, redraw);
}

// The notice stays until the user confirms it.
void acknowledge(Program& program) {
  waitForOk(program, 7);
  clearPromptArea(program, 0);
  gselnormtran(pictureView);
}

}  // namespace

void toggleHatching(Program& program) {
  int& hatch = program.settings.hatchSection;
  if (program.view.hiddenEdgeKind == massiveKind) {
    showLines(program, 2, {"nur bei", "transparentem", "Körper!"});
  } else {
    eraseSolid(program, program.slots.section, pictureView);
    hatch = 1 - hatch;
    markChosenEntry(program, hatch, 0);
    showLines(program, 1, {"Der Schnitt", "wird"});
    if (hatch != 0) {
      showLines(program, 3, {"schraffiert."});
    } else {
      showLines(program, 3, {"nicht mehr", "schraffiert."});
    }
    // Erasing the hatched area also erased the edges behind it.
    drawScene(program);
  }
  acknowledge(program);
}

void togglePointsOnEdges(Program& program) {
  int& onEdges = program.settings.pointsOnEdges;
  onEdges = 1 - onEdges;
  showLines(program, 1, {"Die Punkte"});
  if (onEdges != 0) {
    showLines(program, 2, {"können nur", "auf Kanten"});
  } else {
    showLines(program, 2, {"können auf den", "Seitenflächen"});
  }
  showLines(program, 4, {"gewählt", "werden."});
  markChosenEntry(program, onEdges, 0);
  acknowledge(program);
}

void toggleCutOrientation(Program& program) {
  int& horizontal = program.settings.cutHorizontal;
  horizontal = 1 - horizontal;
  showLines(program, 1,
            {"In Option", "'Bewegen'", "liegt Schnitt",
             horizontal != 0 ? "nun waagrecht." : "nun senkrecht."});
  markChosenEntry(program, 1 - horizontal, 0);
  acknowledge(program);
}

void setSolidMode(Program& program, EdgeKind newKind) {
  SolidSlots& slots = program.slots;
  EdgeKind& hiddenKind = program.view.hiddenEdgeKind;
  clearPicture(program);
  for (Edge& edge : slots.workSolid.edges) {
    if (edge.kind == hiddenKind) edge.kind = newKind;
  }
  if (hiddenKind == massiveKind) {
    markChosenEntry(program, 0, 1);
  } else {
    markChosenEntry(program, 1, 0);
  }
  hiddenKind = newKind;
  classifySectionSides(slots.section, slots.workSolid, program.view, program.shell.snapTolerance);
  // Hatching needs a transparent solid; its mark goes off with it.
  if (hiddenKind == massiveKind && program.settings.hatchSection != 0) {
    program.settings.hatchSection = 0;
    setEntryMark(program, program.shell.currentMenu, hatchingEntry, 0, 1);
  }
  drawScene(program);
}

void toggleNames(Program& program) {
  int& names = program.settings.showNames;
  names = 1 - names;
  clearPicture(program);
  drawScene(program);
  markChosenEntry(program, names, names == 0 ? 1 : 0);
}

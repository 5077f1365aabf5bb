#include "commands/schnitt/family.h"

#include <optional>
#include <vector>

#include "commands/common/command_keys.h"
#include "commands/schnitt/family_base.h"
#include "commands/schnitt/family_members.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "platform/cp437.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

// The settings the command changes while it runs.
struct SavedSettings {
  int pointsOnEdges = 0;
  int hatchSection = 0;
  EdgeKind hiddenEdgeKind = EdgeKind::hidden;
};

void restoreSettings(Program& program, const SavedSettings& saved) {
  program.settings.pointsOnEdges = saved.pointsOnEdges;
  program.settings.hatchSection = saved.hatchSection;
  program.view.hiddenEdgeKind = saved.hiddenEdgeKind;
}

void showLine(Program& program, int line, const char* utf8) {
  showPromptLine(program, line, 1, cp437(utf8));
}

// Drehen or Verschieben; none for Esc.
std::optional<FamilyKind> askFamilyKind(Program& program) {
  showLine(program, 3, "Schar mittels:");
  if (program.prompt.mousePresent != 0) {
    showLine(program, 4, "Drehen");
    showLine(program, 5, "Verschieben");
    setPromptButtons(program, {.first = 0, .last = 0, .line = 4}, " Drehen", 'D');
    setPromptButtons(program,
                     {.first = 2, .last = promptButtonCount - 1, .line = 5, .visible = false},
                     "Verschieben", 'V');
    setPromptButtons(program, {.first = 1, .last = 1, .line = 5}, "Verschieben", 'V');
  } else {
    showLine(program, 4, "D: Drehen");
    showLine(program, 5, "V: Verschieben");
  }
  for (;;) {
    switch (readCommandKey(program)) {
      case 'D':
      case 'd':
        return FamilyKind::turned;
      case 'V':
      case 'v':
        return FamilyKind::shifted;
      case key::esc:
        return std::nullopt;
      default:
        break;
    }
  }
}

// The question for the start of the family, with the settings its choice needs.
void showBasePrompt(Program& program, FamilyKind kind, bool hadCut) {
  if (hadCut) {
    showLine(program, 2, "Wähle für eine");
    program.view.hiddenEdgeKind = massiveKind;
    program.settings.pointsOnEdges = 0;
    showLine(program, 3, "Achse");
    showLine(program, 4, "2 Punkte");
    showLine(program, 5, "des Schnitts.");
  } else if (kind == FamilyKind::turned) {
    showLine(program, 2, "Welche Kante?");
  } else {
    showLine(program, 2, "Welche Fläche");
    program.settings.pointsOnEdges = 0;
    showLine(program, 3, "des Körpers?");
  }
}

void showMemberPrompt(Program& program) {
  showLine(program, 2, "Wähle einen");
  showLine(program, 3, "der Schnitte.");
  showLine(program, 7, "Zurück:");
  showLine(program, 8, program.prompt.mousePresent != 0 ? "RechteMaustaste" : "<Esc>-Taste");
}

// The start of the family chosen; false when the user cancelled.
bool chooseBase(Program& program, FamilyKind kind, bool hadCut, std::optional<FamilyAxis>& axis) {
  // A shifted family of the cut starts from the cut itself.
  if (hadCut && kind == FamilyKind::shifted) return true;
  showBasePrompt(program, kind, hadCut);
  readKeyTimed(program);
  const bool chosen = chooseFamilyBase(program, kind, axis);
  clearPromptArea(program, 0);
  return chosen;
}

// Whether a member was chosen; it is then the section's cutting plane.
bool chooseMember(Program& program, const std::vector<Face>& planes) {
  showMemberPrompt(program);
  readKeyTimed(program);
  program.view.hiddenEdgeKind = massiveKind;
  program.settings.pointsOnEdges = 0;
  while (program.slots.section.faces.empty()) {
    if (!chooseFamilyMember(program, planes)) return false;
  }
  return true;
}

// The chosen member as the new cut, its backup renewed.
void takeMember(Program& program) {
  SolidSlots& slots = program.slots;
  recomputeSection(program);
  copySolid(slots.sectionBackup, slots.section, 0);
}

// The cut of the start, from its backup and the ring kept of it.
void restoreCut(Program& program, const std::vector<EdgeRef>& ring) {
  SolidSlots& slots = program.slots;
  copySolid(slots.section, slots.sectionBackup, 0);
  copyRing(slots.section.faces.front().ring, ring);
  buildSectionSides(slots.section);
  classifySectionSides(slots.section, slots.workSolid, program.view, program.shell.snapTolerance);
}

// The chosen member becomes the cut; without one the cut of the start comes back.
void settleCut(Program& program, bool chosen, bool hadCut, const std::vector<EdgeRef>& ring) {
  if (chosen) {
    takeMember(program);
  } else if (hadCut) {
    restoreCut(program, ring);
  } else {
    // No cut before, none now: a plane kept without section goes with its backup.
    releaseSolid(program.slots.sectionBackup);
  }
}

}  // namespace

void showFamily(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  const std::optional<FamilyKind> kind = askFamilyKind(program);
  clearPromptArea(program, 0);
  Settings& settings = program.settings;
  const SavedSettings saved{settings.pointsOnEdges, settings.hatchSection,
                            program.view.hiddenEdgeKind};
  settings.hatchSection = 0;
  const bool hadCut = cutExists(slots.section);
  std::vector<EdgeRef> ring;
  if (hadCut && kind) {
    copyCoordinates(slots.section, slots.sectionBackup);
    copyRing(ring, slots.section.faces.front().ring);
  }
  std::optional<FamilyAxis> axis;
  if (!kind || !chooseBase(program, *kind, hadCut, axis)) {
    restoreSettings(program, saved);
    gselnormtran(pictureView);
    return;
  }
  program.view.hiddenEdgeKind = saved.hiddenEdgeKind;
  const std::vector<Face> planes = generateFamily(program, axis);
  releaseSolid(slots.section);
  const bool chosen = chooseMember(program, planes);
  clearPromptArea(program, 0);
  program.view.hiddenEdgeKind = saved.hiddenEdgeKind;
  settleCut(program, chosen, hadCut, ring);
  restoreSettings(program, saved);
  clearPicture(program);
  drawSolid(program, slots.workSolid, pictureView);
  drawSolid(program, slots.section, pictureView);
}

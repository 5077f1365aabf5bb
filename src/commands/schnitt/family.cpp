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
#include "view/scene.h"
#include "view/section_update.h"
#include "view/visibility.h"

namespace {

constexpr int cancelled = -1;

// The settings the command changes while it runs.
struct SavedSettings {
  bool pointsOnEdges = false;
  bool hatchSection = false;
  bool massive = false;
};

void restoreSettings(Program& program, const SavedSettings& saved) {
  program.settings.pointsOnEdges = saved.pointsOnEdges;
  program.settings.hatchSection = saved.hatchSection;
  program.view.massive = saved.massive;
}

void showLine(Program& program, int line, const char* utf8) {
  showPromptLine(program, line, 1, cp437(utf8));
}

// 1 for Drehen, 0 for Verschieben, cancelled for Esc.
int askFamilyKind(Program& program) {
  showLine(program, 3, "Schar mittels:");
  if (program.prompt.mousePresent) {
    showLine(program, 4, "Drehen");
    showLine(program, 5, "Verschieben");
    setPromptButtons(program, 0, 0, 4, 0, 1, " Drehen", 'D');
    setPromptButtons(program, 2, promptButtonCount - 1, 5, 0, 0, "Verschieben", 'V');
    setPromptButtons(program, 1, 1, 5, 0, 1, "Verschieben", 'V');
  } else {
    showLine(program, 4, "D: Drehen");
    showLine(program, 5, "V: Verschieben");
  }
  for (;;) {
    switch (readCommandKey(program)) {
      case 'D':
      case 'd':
        return 1;
      case 'V':
      case 'v':
        return 0;
      case key::esc:
        return cancelled;
      default:
        break;
    }
  }
}

// The question for the start of the family, with the settings its choice needs.
void showBasePrompt(Program& program, int kind, bool hadCut) {
  if (hadCut) {
    showLine(program, 2, "Wähle für eine");
    program.view.massive = true;
    program.settings.pointsOnEdges = false;
    showLine(program, 3, "Achse");
    showLine(program, 4, "2 Punkte");
    showLine(program, 5, "des Schnitts.");
  } else if (kind == 1) {
    showLine(program, 2, "Welche Kante?");
  } else {
    showLine(program, 2, "Welche Fläche");
    program.settings.pointsOnEdges = false;
    showLine(program, 3, "des Körpers?");
  }
}

void showMemberPrompt(Program& program) {
  showLine(program, 2, "Wähle einen");
  showLine(program, 3, "der Schnitte.");
  showLine(program, 7, "Zurück:");
  showLine(program, 8, program.prompt.mousePresent ? "RechteMaustaste" : "<Esc>-Taste");
}

// The start of the family chosen: 0, or 1 when the user cancelled.
int chooseBase(Program& program, int kind, bool hadCut, std::optional<FamilyAxis>& axis) {
  // A shifted family of the cut starts from the cut itself.
  if (hadCut && kind == 0) return 0;
  showBasePrompt(program, kind, hadCut);
  readKeyTimed(program);
  const int result = chooseFamilyBase(program, kind, axis);
  clearPromptArea(program, 0);
  return result;
}

// 1 when a member was chosen; it is then the section's cutting plane.
bool chooseMember(Program& program, const std::vector<Face>& planes) {
  showMemberPrompt(program);
  readKeyTimed(program);
  program.view.massive = true;
  program.settings.pointsOnEdges = false;
  while (program.slots.section.faces.empty()) {
    if (chooseFamilyMember(program, planes) != 0) return false;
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
  classifySectionSides(slots.section, slots.workSolid, program.view, program.pick.snapTolerance);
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
  const int kind = askFamilyKind(program);
  clearPromptArea(program, 0);
  Settings& settings = program.settings;
  const SavedSettings saved{settings.pointsOnEdges, settings.hatchSection, program.view.massive};
  settings.hatchSection = false;
  const bool hadCut = cutExists(slots.section);
  std::vector<EdgeRef> ring;
  if (hadCut && kind != cancelled) {
    copyCoordinates(slots.sectionBackup, slots.section);
    copyRing(ring, slots.section.faces.front().ring);
  }
  std::optional<FamilyAxis> axis;
  if (kind == cancelled || chooseBase(program, kind, hadCut, axis) != 0) {
    restoreSettings(program, saved);
    gselnormtran(1);
    return;
  }
  program.view.massive = saved.massive;
  const std::vector<Face> planes = generateFamily(program, axis);
  releaseSolid(slots.section);
  const bool chosen = chooseMember(program, planes);
  clearPromptArea(program, 0);
  program.view.massive = saved.massive;
  settleCut(program, chosen, hadCut, ring);
  restoreSettings(program, saved);
  clearPicture(program);
  drawSolid(program, slots.workSolid, 1);
  drawSolid(program, slots.section, 1);
}

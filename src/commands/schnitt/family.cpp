#include "commands/schnitt/family.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "commands/common/command_keys.h"
#include "commands/common/pick_on_solid.h"
#include "commands/common/scoped_value.h"
#include "commands/schnitt/cut_commands.h"
#include "commands/schnitt/family_base.h"
#include "commands/schnitt/family_graph.h"
#include "commands/schnitt/family_members.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "geometry/section.h"
#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "view/scene.h"
#include "view/section_update.h"

namespace {

// Drehen or Verschieben; none for Esc.
std::optional<FamilyKind> askFamilyKind(Program& program) {
  showPromptLines(program, 3, {"Schar mittels:"});
  if (program.prompt.mousePresent) {
    showPromptLines(program, 4, {"Drehen", "Verschieben"});
    setPromptButtons(program, {.first = 0, .last = 0, .line = 4}, " Drehen", 'D');
    setPromptButtons(program,
                     {.first = 2, .last = promptButtonCount - 1, .line = 5, .visible = false},
                     "Verschieben", 'V');
    setPromptButtons(program, {.first = 1, .last = 1, .line = 5}, "Verschieben", 'V');
  } else {
    showPromptLines(program, 4, {"D: Drehen", "V: Verschieben"});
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

// The question for the start of the family.
void showBasePrompt(Program& program, FamilyKind kind, bool hadCut) {
  if (hadCut) {
    showPromptLines(program, 2, {"Wähle für eine", "Achse", "2 Punkte", "des Schnitts."});
  } else if (kind == FamilyKind::turned) {
    showPromptLines(program, 2, {"Welche Kante?"});
  } else {
    showPromptLines(program, 2, {"Welche Fläche", "des Körpers?"});
  }
}

constexpr int graphKey = 'F';

void showMemberPrompt(Program& program) {
  showPromptLines(program, 2, {"Wähle einen", "der Schnitte."});
  showPromptLines(program, 7,
                  {"Zurück:", program.prompt.mousePresent ? "RechteMaustaste" : "<Esc>-Taste"});
  if (program.prompt.mousePresent) {
    showPromptLines(program, 5, {"Fläche"});
    setPromptButtons(program, {.first = 0, .last = 0, .line = 5}, "Fläche", graphKey);
    clearPromptButtons(program, 1, promptButtonCount - 1);
  } else {
    showPromptLines(program, 5, {"F: Fläche"});
  }
}

enum class MemberAnswer { picked, graph, cancelled };

Glimit spanning(const Glimit& p, const Glimit& q) {
  return {std::min(p.xmin, q.xmin), std::max(p.xmax, q.xmax), std::min(p.ymin, q.ymin),
          std::max(p.ymax, q.ymax)};
}

// A key: F asks for the graph, Esc cancels, any other key starts the pointing.
MemberAnswer answerOfKey(Program& program, int key, const std::vector<Face>& planes) {
  if (key == graphKey || key == 'f') return MemberAnswer::graph;
  if (key == key::esc) return MemberAnswer::cancelled;
  return chooseFamilyMember(program, planes) ? MemberAnswer::picked : MemberAnswer::cancelled;
}

// With a mouse: a click on a member's outline picks it, one on the button asks for the
// graph; a key does what it does without a mouse.
MemberAnswer askMemberByMouse(Program& program, const std::vector<Face>& planes) {
  gsetviewportpri(pictureView, rightView, GHIGHER);
  flushKeys(program.platform);
  ginitloc(screenWs, locatorDevice, {pictureView, {0, 0}}, locatorEcho::trackingCross,
           spanning(program.layout.pictureEchoArea, program.prompt.echoArea),
           Glocrec{.endOnKey = true});
  Gqloc answer;
  greqloc(screenWs, locatorDevice, &answer);
  waitForButtonsReleased(program.platform);
  if (answer.status == GNONE && keyWaiting(program.platform)) {
    return answerOfKey(program, readKey(program), planes);
  }
  if (answer.status == GNONE) return MemberAnswer::cancelled;
  if (answer.loc.transform == promptTransformation &&
      pointInButton(answer.loc.position, program.commands.promptButtons.front())) {
    return MemberAnswer::graph;
  }
  std::vector<Vertex> picked;
  if (answer.loc.transform == pictureView &&
      pickMarked(program, picked, {answer.loc.position.x, answer.loc.position.y})) {
    takeMemberHolding(program, picked.front(), planes);
  }
  return MemberAnswer::picked;
}

MemberAnswer askMemberByKeys(Program& program, const std::vector<Face>& planes) {
  return answerOfKey(program, flushAndReadKey(program), planes);
}

// The start of the family chosen; false when the user cancelled. The axis points of a
// cut are picked with the solid massive; they and a face to shift may lie anywhere on the
// faces, whatever Kanten says.
bool chooseBase(Program& program, FamilyKind kind, bool hadCut, std::optional<FamilyAxis>& axis) {
  // A shifted family of the cut starts from the cut itself.
  if (hadCut && kind == FamilyKind::shifted) return true;
  bool& massive = program.view.massive;
  bool& onEdges = program.settings.pointsOnEdges;
  const ScopedValue massiveForAxis(massive, massive || hadCut);
  const ScopedValue anywhere(onEdges, onEdges && !hadCut && kind == FamilyKind::turned);
  showBasePrompt(program, kind, hadCut);
  readKeyTimed(program);
  const bool chosen = chooseFamilyBase(program, kind, axis);
  clearPromptArea(program);
  return chosen;
}

// Whether a member was chosen, in the family or on its graph; it is then the section's
// cutting plane. Members are picked with the solid massive and anywhere on the faces; the
// graph and the family drawn again show them as the family was drawn.
bool chooseMember(Program& program, const PlaneFamily& family, const std::vector<Face>& planes) {
  showMemberPrompt(program);
  readKeyTimed(program);
  const bool drawnMassive = program.view.massive;
  const ScopedValue massive(program.view.massive, true);
  const ScopedValue anywhere(program.settings.pointsOnEdges, false);
  while (program.slots.section.faces.empty()) {
    const MemberAnswer answer = program.prompt.mousePresent ? askMemberByMouse(program, planes)
                                                            : askMemberByKeys(program, planes);
    if (answer == MemberAnswer::cancelled) return false;
    if (answer == MemberAnswer::graph) {
      const ScopedValue asDrawn(program.view.massive, drawnMassive);
      if (chooseOnAreaGraph(program, family, planes)) return true;
      drawFamily(program, planes);
      showMemberPrompt(program);
    }
  }
  return true;
}

PlaneFamily familyOf(const std::vector<Face>& planes, const std::optional<FamilyAxis>& axis) {
  PlaneFamily family{planes.front(), std::nullopt};
  if (axis) family.axis = TurnAxis{axis->first, axis->second};
  return family;
}

// The chosen member as the new cut, its backup renewed.
void takeMember(Program& program) {
  SolidSlots& slots = program.slots;
  recomputeSection(program);
  copySolid(slots.sectionBackup, slots.section, Copy::withoutEdges);
}

// The chosen member becomes the cut; without one the cut of the start comes back.
void settleCut(Program& program, bool chosen, bool hadCut) {
  if (chosen) {
    takeMember(program);
  } else if (hadCut) {
    restoreSection(program);
  } else {
    // No cut before, none now: a plane kept without section goes with its backup.
    releaseSolid(program.slots.sectionBackup);
  }
}

// The family of the kind chosen, its members drawn without hatching, and the new cut:
// false when the user cancelled before the family was drawn.
bool makeFamily(Program& program, std::optional<FamilyKind> kind) {
  SolidSlots& slots = program.slots;
  const ScopedValue unhatched(program.settings.hatchSection, false);
  const bool hadCut = cutExists(slots.section);
  if (hadCut && kind) saveSection(program);
  std::optional<FamilyAxis> axis;
  if (!kind || !chooseBase(program, *kind, hadCut, axis)) return false;
  const std::vector<Face> planes = generateFamily(program, axis);
  releaseSolid(slots.section);
  const bool chosen = chooseMember(program, familyOf(planes, axis), planes);
  clearPromptArea(program);
  settleCut(program, chosen, hadCut);
  return true;
}

}  // namespace

void showFamily(Program& program) {
  SolidSlots& slots = program.slots;
  if (slots.workSolid.vertices.empty()) return;
  const std::optional<FamilyKind> kind = askFamilyKind(program);
  clearPromptArea(program);
  if (!makeFamily(program, kind)) {
    gselnormtran(pictureView);
    return;
  }
  clearPicture(program);
  drawSolid(program, slots.workSolid, pictureView);
  drawSolid(program, slots.section, pictureView);
}

/*
 * Lets the user choose one cut of a family on a graph of the section's area over the family's
 * parameter. chooseOnAreaGraph gathers the sampled curve and the drawn members in a session, then
 * takes one step after another until a member is chosen or the user goes back. Clicks and keys
 * share onKey and moveTo, which change the current member and its highlight. The program's section
 * slot is scratch space while members are collected; a choice leaves only the cutting plane there,
 * so the caller has to compute the section itself.
 */
#include "commands/schnitt/family_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "commands/common/command_keys.h"
#include "commands/common/face_on.h"
#include "commands/schnitt/area_graph.h"
#include "dialogs/drive_box.h"
#include "dialogs/keys.h"
#include "dialogs/prompt.h"
#include "dialogs/prompt_lines.h"
#include "files/replace_file.h"
#include "geometry/area_table.h"
#include "geometry/measures.h"
#include "model/lists.h"
#include "model/vec3.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "program/program.h"
#include "program/transformations.h"
#include "program/workstations.h"
#include "text/decimal_text.h"
#include "view/scene.h"
#include "view/section_update.h"

namespace {

constexpr int sampleCount = 200;
constexpr int tableKey = 'T';

// The plane's normal must not be zero, since its length is the divisor.
Vec3 unitNormal(const Face& plane) {
  const Vec3 n{plane.a, plane.b, plane.c};
  return (1 / length(n)) * n;
}

// Dividing by the normal's length makes planes with differently scaled coefficients comparable:
// normal (0,0,2) with d = 6 gives 3, as does (0,0,1) with d = 3.
double unitDistance(const Face& plane) {
  return plane.d / length(Vec3{plane.a, plane.b, plane.c});
}

// The family's drawn members: each plane that has a section, ordered by parameter.
struct GraphMembers {
  // Both lists run parallel to graph.members: one index names a member's plane, section and
  // sample.
  std::vector<Face> planes;
  std::vector<Solid> sections;
};

struct GraphSession {
  Program& program;
  AreaGraph graph;
  GraphMembers members;
  // Index into graph.members and both lists of members; it is valid only while they are not empty.
  int current = 0;
};

// Leaves the slot with a plane and no corners or sides; recomputeSection has to follow where the
// section itself is needed.
void setSectionPlane(Program& program, const Face& plane) {
  Solid& section = program.slots.section;
  releaseSolid(section);
  section.faces.push_back(planeOnly(plane));
}

void collectMembers(GraphSession& session, const PlaneFamily& family,
                    const std::vector<Face>& planes) {
  Program& program = session.program;
  struct Entry {
    AreaSample sample;
    Face plane;
    Solid section;
  };
  std::vector<Entry> entries;
  for (const Face& plane : planes) {
    setSectionPlane(program, plane);
    // A plane that yields no section gets no entry, so there may be fewer members than planes.
    if (!recomputeSection(program)) continue;
    const ExactSection exact = exactSection(program.slots.workSolid, plane);
    entries.push_back(
        {{memberParameter(family, plane), exact.area, static_cast<int>(exact.corners.size())},
         planeOnly(plane),
         program.slots.section});
  }
  // The slot must be empty again on return: chooseMember goes on asking only while the section has
  // no face.
  releaseSolid(program.slots.section);
  // Sorting by parameter lets the arrow keys walk along the graph's axis; members with equal
  // parameters keep the order of planes.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& p, const Entry& q) {
    return p.sample.parameter < q.sample.parameter;
  });
  for (Entry& entry : entries) {
    session.graph.members.push_back(entry.sample);
    session.members.planes.push_back(entry.plane);
    session.members.sections.push_back(std::move(entry.section));
  }
}

void showLine(Program& program, int line, const std::string& utf8) {
  showPromptLine(program, line, cp437(utf8));
}

void showGraphPrompt(Program& program) {
  if (program.prompt.mousePresent) {
    showLine(program, 2, "Klick: zeigen,");
    showLine(program, 3, "nochmal: wählen");
    showLine(program, 4, "Tabelle");
    // The button carries the same value as the key, so onClick can pass it straight to onKey.
    setPromptButtons(program, {.first = 0, .last = 0, .line = 4}, "Tabelle", tableKey);
    clearPromptButtons(program, 1, promptButtonCount - 1);
  } else {
    showLine(program, 2, "<- ->: zeigen");
    showLine(program, 3, "Return: wählen");
    showLine(program, 4, "T: Tabelle");
  }
  showLine(program, 7, "Zurück:");
  showLine(program, 8, program.prompt.mousePresent ? "RechteMaustaste" : "<Esc>-Taste");
}

// The member shown in both views, its parameter and area on the prompt lines; off, it is
// drawn as the others (in the ink, as drawSolid draws a solid that is not the cut) and its
// numbers erased.
void highlight(GraphSession& session, bool on) {
  Program& program = session.program;
  const std::size_t i = static_cast<std::size_t>(session.current);
  gselnormtran(leftView);
  drawEdges(program, session.members.sections[i],
            on ? program.layout.accentColour : program.layout.inkColour);
  drawMemberMark(program, session.graph, session.current, on);
  const AreaSample& member = session.graph.members[i];
  const std::string numbers[] = {
      (session.graph.turned ? "Winkel: " : "Abstand: ") + fixedDecimals(member.parameter, 2),
      cp437("Fläche: ") + fixedDecimals(areaScale * member.area, 2)};
  // Erasing takes the same text that was shown, so the numbers are formed again from the current
  // member; current must not change between showing and erasing.
  for (int k = 0; k < 2; ++k) {
    if (on) {
      showPromptLine(program, 5 + k, numbers[k]);
    } else {
      erasePromptLine(program, 5 + k, numbers[k]);
    }
  }
}

// The old highlight has to go while current still names its member. At either end of the list the
// same member is simply drawn again.
void moveTo(GraphSession& session, int member) {
  highlight(session, false);
  session.current = member;
  highlight(session, true);
}

void drawViews(GraphSession& session) {
  Program& program = session.program;
  clearPicture(program);
  frameView(program, leftView);
  drawSolid(program, program.slots.workSolid, leftView);
  for (Solid& section : session.members.sections) drawSolid(program, section, leftView);
  frameView(program, rightView);
  drawAreaGraph(program, session.graph);
  // Comes last, so that the accent colour lies over the outlines and the graph just drawn.
  highlight(session, true);
}

// The samples as a table named like the work file, in the current drive's folder.
void writeTable(GraphSession& session) {
  Program& program = session.program;
  const std::string name = program.shell.workName + ".csv";
  // The table takes the curve's samples, not just the drawn members.
  const std::string text = areaTableText(session.graph.turned ? angleColumn : distanceColumn,
                                         session.graph.curve.samples);
  const bool written = replaceFileWith(currentDriveDirectory(program) / name, text);
  // The one free line takes as much of the name as its narrow face holds, whole letters.
  showPromptLine(program, 1,
                 written ? cp437(name).substr(0, narrowLineWidth) : cp437("Nicht gesichert!"));
}

enum class GraphStep { stay, chosen, back };

GraphStep onKey(GraphSession& session, int key) {
  // Never below 0, because chooseOnAreaGraph gives up before the first step when there are no
  // members. With five members last is 4, and a step to the right from 4 stays at 4.
  const int last = static_cast<int>(session.graph.members.size()) - 1;
  switch (key) {
    case key::left:
      moveTo(session, std::max(session.current - 1, 0));
      return GraphStep::stay;
    case key::right:
      moveTo(session, std::min(session.current + 1, last));
      return GraphStep::stay;
    case key::enter:
      return GraphStep::chosen;
    case key::esc:
      return GraphStep::back;
    case 't':
    case tableKey:
      writeTable(session);
      return GraphStep::stay;
    default:
      return GraphStep::stay;
  }
}

Glimit spanning(const Glimit& p, const Glimit& q) {
  return {std::min(p.xmin, q.xmin), std::max(p.xmax, q.xmax), std::min(p.ymin, q.ymin),
          std::max(p.ymax, q.ymax)};
}

// One click: on the graph it shows the member nearest, or chooses the one shown; on the
// prompt area it presses a button. A key does what it does without a mouse.
GraphStep onClick(GraphSession& session) {
  Program& program = session.program;
  const AreaSample& shown = session.graph.members[static_cast<std::size_t>(session.current)];
  // GKS reports a position in the transformation of highest priority whose viewport holds it, so
  // the right view has to come before the picture view for clicks on the graph.
  gsetviewportpri(rightView, pictureView, GHIGHER);
  flushKeys(program.platform);
  ginitloc(
      screenWs, locatorDevice, {rightView, graphPoint(session.graph, shown.parameter, shown.area)},
      locatorEcho::trackingCross, spanning(program.layout.pictureEchoArea, program.prompt.echoArea),
      Glocrec{.endOnKey = true});
  Gqloc answer;
  greqloc(screenWs, locatorDevice, &answer);
  waitForButtonsReleased(program.platform);
  // No position but a waiting key means that the key ended the request; without a key it was
  // broken off, which counts as going back.
  if (answer.status == GNONE && keyWaiting(program.platform)) {
    return onKey(session, readKey(program));
  }
  if (answer.status == GNONE) return GraphStep::back;
  if (answer.loc.transform == promptTransformation) {
    for (const PromptButton& button : program.commands.promptButtons) {
      if (pointInButton(answer.loc.position, button)) {
        return onKey(session, static_cast<int>(button.value));
      }
    }
  } else if (answer.loc.transform == rightView) {
    const std::optional<int> nearest = memberNearest(session.graph, answer.loc.position);
    // Member 0 is shown from the start, so a first click nearest to it chooses it at once; for
    // another member the first click shows it and the second chooses it.
    if (nearest == session.current) return GraphStep::chosen;
    if (nearest) moveTo(session, *nearest);
  }
  return GraphStep::stay;
}

GraphStep nextStep(GraphSession& session) {
  if (session.program.prompt.mousePresent) return onClick(session);
  return onKey(session, flushAndReadKey(session.program));
}

}  // namespace

// The inverse of making a member: finds its parameter from the plane alone. For a shift this is
// the difference of the unit distances, for a turn the angle from the start plane, from 0 up to
// but not including the half turn.
double memberParameter(const PlaneFamily& family, const Face& plane) {
  const Vec3 n0 = unitNormal(family.start), n = unitNormal(plane);
  if (!family.axis) {
    const double d = unitDistance(plane);
    // A normal pointing against the start's describes the same plane with the sign of d reversed.
    // Start (0,0,1) with d = 2 and plane (0,0,-1) with d = -5 give 5 - 2 = 3.
    return (dot(n, n0) >= 0 ? d : -d) - unitDistance(family.start);
  }
  // The normals of the start and of the quarter turn serve as the axes against which atan2
  // measures the angle.
  const Vec3 n90 = unitNormal(familyPlane(family, halfTurnDegrees / 2));
  const double degrees = std::atan2(dot(n, n90), dot(n, n0)) * 180 / std::numbers::pi;
  // A plane and its reverse count as one, so angles are taken modulo the half turn. fmod keeps the
  // sign of its first argument, hence the two half turns added first: -30 becomes 330, then 150.
  const double turned = std::fmod(degrees + 2 * halfTurnDegrees, halfTurnDegrees);
  // A plane a hair short of the half turn is the start plane again, seen the other way.
  return halfTurnDegrees - turned < 1e-9 ? 0 : turned;
}

bool chooseOnAreaGraph(Program& program, const PlaneFamily& family,
                       const std::vector<Face>& planes) {
  GraphSession session{program, makeAreaGraph(program.slots.workSolid, family, sampleCount), {}, 0};
  collectMembers(session, family, planes);
  // Everything below indexes the current member, so an empty family must leave here; the caller
  // gets the same false as for going back.
  if (session.graph.members.empty()) return false;
  clearPromptArea(program);
  showGraphPrompt(program);
  drawViews(session);
  GraphStep step = GraphStep::stay;
  while (step == GraphStep::stay) step = nextStep(session);
  clearPromptArea(program);
  clearPicture(program);
  // Points on the picture come before the right view again, as the picking wants.
  gsetviewportpri(pictureView, rightView, GHIGHER);
  if (step == GraphStep::back) return false;
  setSectionPlane(program, session.members.planes[static_cast<std::size_t>(session.current)]);
  return true;
}

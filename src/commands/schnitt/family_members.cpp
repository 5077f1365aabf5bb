#include "commands/schnitt/family_members.h"

#include <cmath>

#include "commands/common/point_picking.h"
#include "commands/common/turning.h"
#include "commands/schnitt/plane_steps.h"
#include "dialogs/prompt.h"
#include "geometry/plane.h"
#include "geometry/rotation.h"
#include "model/lists.h"
#include "program/program.h"
#include "program/transformations.h"
#include "view/scene.h"
#include "view/section_update.h"

namespace {

// The next plane of a turned family: turned by one step about the axis's direction, then
// moved to hold the axis.
void turnToNextMember(Program& program, const FamilyAxis& axis) {
  Face& plane = program.slots.section.faces.front();
  plane.d = 0;
  turnAboutAxis(program, axis, std::sin(familyTurnStep), std::cos(familyTurnStep),
                {.withSolid = false, .view = pictureView, .redraw = false});
  plane.d = plane.a * axis.first.x + plane.b * axis.first.y + plane.c * axis.first.z;
}

// The shifting or turning of one family: where it stands and which way it goes.
struct FamilyWalk {
  double s = 0;  // the angle turned, or the plane's distance along its starting normal
  int sign = 1;  // direction of the shift
  bool firstPass = true;
};

}  // namespace

void turnAboutAxis(Program& program, const FamilyAxis& axis, double s, double c,
                   const TurnScope& scope) {
  const std::optional<Rotation> rotation = rotationAboutAxis(axis.first, axis.second, s, c);
  if (!rotation) return;
  program.turn.rotation = *rotation;
  applyTurn(program, scope);
}

std::vector<Face> generateFamily(Program& program, const std::optional<FamilyAxis>& familyAxis) {
  Solid& section = program.slots.section;
  Face& plane = section.faces.front();
  std::vector<Face> planes{planeOnly(plane)};
  const double d0 = plane.d;
  const double step = familyAxis ? familyTurnStep : shiftStepUnit;
  FamilyWalk walk{familyAxis ? 0 : d0};
  for (;;) {
    walk.s += walk.sign * step;
    // The family ends after its last angle, whether or not the planes still meet the
    // solid: an axis off the cutting plane may leave every later plane missing it.
    if (familyAxis && walk.s > lastFamilyAngle) break;
    dropSectionPolygon(program, true);
    if (familyAxis) {
      turnToNextMember(program, *familyAxis);
    } else {
      plane.d = walk.s;
    }
    // A shift through the centre flips the plane; it goes on the same way in space.
    if (orientPlane(plane) && walk.sign == -1) {
      walk.s = -walk.s;
      walk.sign = 1;
    }
    if (recomputeSection(program)) {
      drawSolid(program, section, pictureView);
      planes.push_back(planeOnly(plane));
    } else if (!familyAxis) {
      if (!walk.firstPass) break;
      walk = FamilyWalk{d0, -1, false};
    }
  }
  return planes;
}

bool chooseFamilyMember(Program& program, const std::vector<Face>& familyPlanes) {
  std::vector<Vertex> picked;
  if (!pickPoints(program, picked, 1)) return false;
  takeMemberHolding(program, picked.front(), familyPlanes);
  return true;
}

void takeMemberHolding(Program& program, const Vertex& point,
                       const std::vector<Face>& familyPlanes) {
  for (const Face& plane : familyPlanes) {
    if (pointInPlane(point, plane, program.pick.snapTolerance)) {
      Solid& section = program.slots.section;
      releaseSolid(section);
      section.faces.push_back(planeOnly(plane));
      return;
    }
  }
}

void drawFamily(Program& program, const std::vector<Face>& familyPlanes) {
  Solid& section = program.slots.section;
  clearPicture(program);
  drawSolid(program, program.slots.workSolid, pictureView);
  for (const Face& plane : familyPlanes) {
    releaseSolid(section);
    section.faces.push_back(planeOnly(plane));
    if (recomputeSection(program)) drawSolid(program, section, pictureView);
  }
  releaseSolid(section);
}

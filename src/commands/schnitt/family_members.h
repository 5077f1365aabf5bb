// The members of a family of cuts: computed and drawn, and one chosen by pointing at it.
#pragma once

#include <optional>
#include <vector>

#include "commands/common/turning.h"
#include "commands/schnitt/family_base.h"
#include "model/solid.h"

struct Program;

// The step of a turned family in radians, and the largest angle of its members.
inline constexpr double familyTurnStep = 0.2;
inline constexpr double lastFamilyAngle = 3.1416;

// Turns the section (and the work solid with withSolid) about the axis's direction through
// the origin by the angle with sine s and cosine c, as the turns about the screen axes do.
// An axis whose ends coincide turns nothing.
void turnAboutAxis(Program& program, const FamilyAxis& axis, double s, double c,
                   const TurnScope& scope);

// From the section's cutting plane: with an axis, the plane turned about it every 0.2
// radians up to 3.1416; without, shifted every 0.3 to one side, then to the other, as far
// as it meets the solid. Draws each member that meets the solid and returns the starting
// plane followed by them (rings empty). The section is left with the last plane tried.
std::vector<Face> generateFamily(Program& program, const std::optional<FamilyAxis>& familyAxis);

// One point picked: the first of the planes holding it becomes the section's cutting
// plane (without corners yet). False when the user cancelled; true otherwise, also when no
// plane holds the point and the section stays without a plane.
bool chooseFamilyMember(Program& program, const std::vector<Face>& familyPlanes);

// The first of the planes holding the point becomes the section's cutting plane (without
// corners yet); with none the section is left as it is.
void takeMemberHolding(Program& program, const Vertex& point,
                       const std::vector<Face>& familyPlanes);

// Draws the solid and each of the planes' sections in the picture, the section left
// without a plane.
void drawFamily(Program& program, const std::vector<Face>& familyPlanes);

// What a family of cuts starts from: an axis through two points of the cut, an edge of
// the solid with the face it bounds, or a face to shift.
#pragma once

#include <optional>

#include "model/solid.h"

struct Program;

// The axis a turned family turns about, from its first end towards its second: copies of
// points, members of no solid.
struct FamilyAxis {
  Vertex first;
  Vertex second;
};

// A family of cuts turned about an axis (Drehen) or shifted along the plane's normal
// (Verschieben).
enum class FamilyKind { shifted, turned };

// Lets the user choose the start of a family of the kind: with a cut, two points of it
// give the axis (the cut is the starting plane); without, an edge gives the axis and its
// face the starting plane (turned), or a face is the starting plane (shifted), drawn
// highlighted. False when the user cancelled.
bool chooseFamilyBase(Program& program, FamilyKind kind, std::optional<FamilyAxis>& familyAxis);

// Checks of the shape a .fig file's corners and edges give, so that a file that gives no
// convex solid can be told why.
#pragma once

#include <optional>
#include <utility>

#include "model/solid.h"

// Two corners (0-based positions) at the same place, within 1e-9 of the solid's size: a
// corner given twice.
std::optional<std::pair<int, int>> coincidingCorners(const Solid& solid);

// How far the corners spread: along one line, in one plane, or through space (within 1e-9
// of the solid's size).
enum class CornerSpread { line, plane, space };
CornerSpread cornerSpread(const Solid& solid);

// A corner (0-based) of a face next to another that lies outside that face's plane by more
// than tolerance: the solid is not convex at their edge. The faces' planes must be set.
std::optional<int> cornerOutsideANeighbour(const Solid& solid, double tolerance);

// For corners and edges whose faces could not be traced: a corner (0-based) at an edge
// through which no plane has every corner on one side, so that the corners and edges
// give no convex solid there; of several, the one whose edges are most often such, as a
// corner inside the solid is. Checks solids of up to maxCheckedCorners corners.
inline constexpr std::size_t maxCheckedCorners = 500;
std::optional<int> cornerAtAnInnerEdge(const Solid& solid);

// Two edges (0-based, lower first) that cross each other inside both, within 1e-9 of the
// solid's size: edges drawn across a face. Checks solids of up to maxCheckedCorners corners.
std::optional<std::pair<int, int>> crossingEdges(const Solid& solid);
